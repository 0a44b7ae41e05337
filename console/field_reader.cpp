#include "console/field_reader.h"

#include <algorithm>
#include <cstring>

#include "console/number_field_text.h"
#include "console/number_parse.h"

namespace console {

namespace {

constexpr char end_of_file_byte = 26;

bool is_line_end(int ch) { return ch == '\r' || ch == '\n'; }
bool ends_field(int ch) { return ch == ',' || is_line_end(ch); }
bool is_blank_or_tab(int ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

BytesSource::BytesSource(std::string bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}

long BytesSource::read(char* buffer, std::size_t size) {
    std::size_t n = std::min(size, bytes_.size() - pos_);
    if (piece_ != 0) n = std::min(n, piece_);
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return static_cast<long>(n);
}

FieldReader::FieldReader(std::unique_ptr<ByteSource> source)
    : source_(std::move(source)), buffer_(std::make_unique_for_overwrite<char[]>(buffer_size)) {}

// Reads the next piece of the file into the buffer. Everything from the
// first byte 26 on is never read, so the buffer ends before it and the
// reader only has to watch the end of its bytes.
bool FieldReader::fill() {
    pos_ = 0;
    size_ = 0;
    if (ended_) return false;
    const long n = source_->read(buffer_.get(), buffer_size);
    if (n <= 0) {
        failed_ = n < 0;
        ended_ = true;
        return false;
    }
    size_ = static_cast<std::size_t>(n);
    if (const void* stop = std::memchr(buffer_.get(), end_of_file_byte, size_)) {
        size_ = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer_.get());
        ended_ = true;
    }
    return size_ > 0;
}

namespace {

// The bytes that end a run of a field, looked up in one step each, so that
// a long field passes at memory speed.
struct StopBytes {
    bool stops[256] = {};
    StopBytes(std::initializer_list<unsigned char> bytes) {
        for (const unsigned char b : bytes) stops[b] = true;
    }
};
const StopBytes field_end_bytes{',', '\r', '\n'};
const StopBytes quote_bytes{'"'};

// Takes the bytes of the buffer up to the first of `stop`, appending them to
// `text` unless it is null.
void take_until(const char* buffer, std::size_t& pos, std::size_t size, const StopBytes& stop,
                std::string* text) {
    const char* const begin = buffer + pos;
    const char* const end = buffer + size;
    const char* at = begin;
    while (at != end && !stop.stops[static_cast<unsigned char>(*at)]) ++at;
    if (text) text->append(begin, at);
    pos = static_cast<std::size_t>(at - buffer);
}

}  // namespace

void FieldReader::skip_blanks(bool tabs_too) {
    for (int ch = peek(); ch == ' ' || (tabs_too && ch == '\t'); ch = peek()) take();
}

// Consumes the comma or the line end that comes next, if one does. A line
// end is a CR or an LF, taken together with the other one of the two when
// that follows (CRLF and LFCR are one line end each; CRCR and LFLF are two).
void FieldReader::consume_field_end() {
    const int ch = peek();
    if (ch == ',') {
        take();
    } else if (is_line_end(ch)) {
        take();
        const int next = peek();
        if (is_line_end(next) && next != ch) take();
    }
}

// Passes over everything up to the next comma or line end and consumes it.
void FieldReader::skip_to_field_end() {
    while (peek() != -1) {
        take_until(buffer_.get(), pos_, size_, field_end_bytes, nullptr);
        if (pos_ < size_) break;
    }
    consume_field_end();
}

FieldStatus FieldReader::read_text_into(std::string* text) {
    skip_blanks(/*tabs_too=*/true);
    if (peek() == -1) return end_status();

    if (peek() == '"') {
        // To the closing quote; without one the field is the rest of the file.
        take();
        while (peek() != -1) {
            take_until(buffer_.get(), pos_, size_, quote_bytes, text);
            if (pos_ < size_) {
                take();
                skip_to_field_end();
                break;
            }
        }
    } else {
        while (peek() != -1) {
            take_until(buffer_.get(), pos_, size_, field_end_bytes, text);
            if (pos_ < size_) break;
        }
        if (text) {
            const auto kept = std::find_if_not(text->rbegin(), text->rend(), is_blank_or_tab);
            text->erase(kept.base(), text->end());
        }
        consume_field_end();
    }
    return failed_ ? FieldStatus::read_failed : FieldStatus::ok;
}

TextField FieldReader::read_text() {
    TextField field;
    field.status = read_text_into(&field.text);
    return field;
}

FieldStatus FieldReader::skip_text() { return read_text_into(nullptr); }

NumberField FieldReader::read_number() {
    skip_blanks(/*tabs_too=*/false);
    if (peek() == -1) return {0, end_status()};

    // A blank ends the number, and so does a tab or anything else that can't
    // continue it; a tab right at the start gives a number without digits.
    NumberFieldText characters;
    for (int ch = peek(); ch != -1 && characters.take(ch); ch = peek()) take();
    const ParsedNumber number = parse_number(characters.text(), /*skip_blanks=*/false);

    NumberField field;
    if (number.overflows_single) field.status = FieldStatus::overflow;
    // "-0", and a negative value too small for a single, read as plain 0.
    else if (number.single != 0) field.value = number.single;

    // The rest of the field goes, up to and including its comma or line end;
    // but a blank followed by anything other than a blank, a comma or a line
    // end stops here, and what follows it begins the next field.
    for (int ch = peek(); ch != -1 && !ends_field(ch); ch = peek()) {
        take();
        if (ch != ' ') continue;
        const int next = peek();
        if (next != -1 && next != ' ' && !ends_field(next)) return field;
    }
    consume_field_end();
    if (failed_) field = {0, FieldStatus::read_failed};
    return field;
}

}  // namespace console
