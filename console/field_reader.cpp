#include "console/field_reader.h"

#include <string_view>

#include "console/number_parse.h"

namespace console {

namespace {

constexpr char end_of_file_byte = 26;

bool is_line_end(char ch) { return ch == '\r' || ch == '\n'; }
bool ends_field(char ch) { return ch == ',' || is_line_end(ch); }

}  // namespace

// Everything from the first byte 26 on is never read, so it is dropped here
// once and the reader only has to watch the end of its bytes.
FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {
    const auto stop = bytes_.find(end_of_file_byte);
    if (stop != std::string::npos) bytes_.resize(stop);
}

namespace {

// Consumes the comma or the line end at `pos`, if one stands there. A line
// end is a CR or an LF, taken together with the other one of the two when
// that follows (CRLF and LFCR are one line end each; CRCR and LFLF are two).
void consume_field_end(const std::string& bytes, std::size_t& pos) {
    if (pos >= bytes.size()) return;
    const char ch = bytes[pos];
    if (ch == ',') {
        ++pos;
    } else if (is_line_end(ch)) {
        ++pos;
        if (pos < bytes.size() && is_line_end(bytes[pos]) && bytes[pos] != ch) ++pos;
    }
}

// Passes over everything up to the next comma or line end and consumes it.
void skip_to_field_end(const std::string& bytes, std::size_t& pos) {
    while (pos < bytes.size() && !ends_field(bytes[pos])) ++pos;
    consume_field_end(bytes, pos);
}

}  // namespace

TextField FieldReader::read_text() {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
    if (pos_ >= bytes_.size()) return {{}, FieldStatus::past_end};

    TextField field;
    if (bytes_[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        const std::size_t close = bytes_.find('"', start);
        if (close == std::string::npos) {
            // No closing quote: the field is the rest of the file.
            field.text = bytes_.substr(start);
            pos_ = bytes_.size();
            return field;
        }
        field.text = bytes_.substr(start, close - start);
        pos_ = close + 1;
        skip_to_field_end(bytes_, pos_);
        return field;
    }

    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !ends_field(bytes_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && (bytes_[end - 1] == ' ' || bytes_[end - 1] == '\t')) --end;
    field.text = bytes_.substr(start, end - start);
    consume_field_end(bytes_, pos_);
    return field;
}

NumberField FieldReader::read_number() {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    if (pos_ >= bytes_.size()) return {0, FieldStatus::past_end};

    // A blank ends the number, and so does a tab or anything else that can't
    // continue it; a tab right at the start gives a number without digits.
    const ParsedNumber number =
        parse_number(std::string_view(bytes_).substr(pos_), /*skip_blanks=*/false);
    pos_ += number.length;

    NumberField field;
    if (number.overflows_single) field.status = FieldStatus::overflow;
    // "-0", and a negative value too small for a single, read as plain 0.
    else if (number.single != 0) field.value = number.single;

    // The rest of the field goes, up to and including its comma or line end;
    // but a blank followed by anything other than a blank, a comma or a line
    // end stops here, and what follows it begins the next field.
    while (pos_ < bytes_.size() && !ends_field(bytes_[pos_])) {
        const bool blank = bytes_[pos_] == ' ';
        ++pos_;
        if (blank && pos_ < bytes_.size() && bytes_[pos_] != ' ' && !ends_field(bytes_[pos_]))
            return field;
    }
    consume_field_end(bytes_, pos_);
    return field;
}

}  // namespace console
