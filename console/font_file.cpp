/*
 * Opens a font file as a FreeType face fit for a text screen, and separately looks up words in a
 * style list. FontFace::open gains the descriptor, the library and the face in that order; a step
 * that fails returns early, and the destructor releases whatever was gained so far.
 */
#include "console/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

namespace console {

namespace {

// FreeType reads the file through the descriptor that was checked, so
// what it opens is the regular file that passed, whatever the path names
// meanwhile.
unsigned long read_font(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    const int fd = static_cast<int>(stream->descriptor.value);
    if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: 0 when it is inside the file
    unsigned long done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // Stops at the end of the file or on an error; the short count tells FreeType that the
        // read fell short.
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixel_height) {
    // A negative height would turn into a huge unsigned one in the cast below.
    if (pixel_height <= 0) return nullptr;
    std::unique_ptr<FontFace> font(new FontFace);
    font->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (font->fd_ < 0) return nullptr;
    struct stat info{};
    if (::fstat(font->fd_, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;

    font->stream_.size = static_cast<unsigned long>(info.st_size);
    font->stream_.descriptor.value = font->fd_;
    font->stream_.read = read_font;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    // The face keeps reading through this stream after the open, so the stream lives in the
    // FontFace beside it.
    args.stream = &font->stream_;
    if (FT_Init_FreeType(&font->library_) != 0) return nullptr;
    if (FT_Open_Face(font->library_, &args, 0, &font->face_) != 0) {
        font->face_ = nullptr;
        return nullptr;
    }
    FT_Face face = font->face_;
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_height)) != 0)
        return nullptr;
    if (FT_Load_Char(face, 'W', mono_load) != 0) return nullptr;
    // The advance counts 64ths of a pixel, and adding 32 rounds to the nearest: 600 gives 632 >> 6
    // = 9.
    font->cell_width_ = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    if (font->cell_width_ <= 0) return nullptr;
    font->pixel_height_ = pixel_height;
    return font;
}

FontFace::~FontFace() {
    // The face goes first, since it belongs to the library and reads through the descriptor.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
    if (fd_ >= 0) ::close(fd_);
}

bool has_style_word(std::string_view styles, std::string_view word) {
    std::size_t start = 0;
    // The last item sets start to size + 1, which ends the loop; an empty list still yields one
    // empty item.
    while (start <= styles.size()) {
        std::size_t end = styles.find(',', start);
        if (end == std::string_view::npos) end = styles.size();
        std::string_view item = styles.substr(start, end - start);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
        if (item.size() == word.size()) {
            bool same = true;
            for (std::size_t i = 0; i < item.size() && same; ++i)
                same = std::toupper(static_cast<unsigned char>(item[i])) ==
                       std::toupper(static_cast<unsigned char>(word[i]));
            if (same) return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace console
