#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace console {

// How a field read ended.
enum class FieldStatus {
    ok,
    past_end,     // the file ended before the field: "Input past end of file"
    overflow,     // a number above 3.402823466e38: "Overflow"
    read_failed,  // the system could not read on in the file
};

struct TextField {
    std::string text;
    FieldStatus status = FieldStatus::ok;
};

struct NumberField {
    float value = 0;
    FieldStatus status = FieldStatus::ok;
};

// Where a reader's bytes come from, one piece after another.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills `buffer` with up to `size` bytes and gives how many: 0 at the end
    // of the file, -1 when reading failed.
    virtual long read(char* buffer, std::size_t size) = 0;
};

// Bytes held in memory, handed out in pieces of at most `piece` bytes (all
// at once for 0), so that tests can split fields between two reads.
class BytesSource : public ByteSource {
public:
    explicit BytesSource(std::string bytes, std::size_t piece = 0);
    long read(char* buffer, std::size_t size) override;

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t pos_ = 0;
};

// Reads comma-separated fields, one after another, from a text file as a
// stream: it holds one buffer of the file and reads no further than the
// fields asked for. A field ends at a comma or a line end alike (a carriage
// return, a line feed, or either pair of the two); a byte of value 26 is
// the end of the file.
class FieldReader {
public:
    static constexpr std::size_t buffer_size = 64 * 1024;

    explicit FieldReader(std::unique_ptr<ByteSource> source);
    explicit FieldReader(std::string bytes) : FieldReader(std::make_unique<BytesSource>(std::move(bytes))) {}

    // A text field: blanks and tabs before it skipped; in double quotes it
    // runs to the closing quote; otherwise to the next comma or line end,
    // with blanks and tabs at its end dropped. The text is held whole, so
    // a huge field may throw std::bad_alloc.
    TextField read_text();

    // The same field read and dropped: nothing of it is held.
    FieldStatus skip_text();

    // A number field: blanks before it skipped (a tab ends it at once); the
    // longest beginning that forms a number, 0 when it has no digit; the
    // rest of the field skipped, except that a blank followed by another
    // character than a blank, a comma or a line end begins the next field.
    // However long the number, only a bounded text of it is held.
    NumberField read_number();

private:
    // The next byte (0 to 255) without taking it, or -1 at the end.
    int peek() {
        if (pos_ == size_ && !fill()) return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    void take() { ++pos_; }
    bool fill();
    FieldStatus end_status() const { return failed_ ? FieldStatus::read_failed : FieldStatus::past_end; }

    FieldStatus read_text_into(std::string* text);
    void skip_blanks(bool tabs_too);
    void consume_field_end();
    void skip_to_field_end();

    std::unique_ptr<ByteSource> source_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;   // the end of the file, or a byte 26, was reached
    bool failed_ = false;  // reading failed: the end came early
};

}  // namespace console
