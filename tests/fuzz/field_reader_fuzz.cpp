// Arbitrary bytes through the field reader and the number parser. The first
// byte picks the kind of each read in turn (bit i set: the i-th read of
// every eight is a number field); the rest is the file. Besides crashes and
// sanitizer reports, the target stops on a broken promise of the reader:
// every read that is not past the end takes something from the file, the
// end stays the end, and the fields look as the reader rules make them.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/field_reader.h"
#include "console/number_parse.h"
#include "console/text.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool ends_field(char ch) { return ch == ',' || ch == '\r' || ch == '\n'; }

void check_text(const console::TextField& field, std::size_t file_size) {
    check(field.status != console::FieldStatus::overflow);
    check(field.text.size() <= file_size);
    check(field.text.find('\x1a') == std::string::npos);
    if (field.status == console::FieldStatus::past_end) check(field.text.empty());
}

void check_number(const console::NumberField& field) {
    check(std::isfinite(field.value));
    check(!(field.value == 0 && std::signbit(field.value)));
    if (field.status != console::FieldStatus::ok) check(field.value == 0);
}

void read_fields(unsigned char schedule, const std::string& file) {
    console::FieldReader reader(file);
    // Each read short of the end takes at least one byte, so the end comes
    // within one read per byte.
    std::size_t reads = 0;
    while (true) {
        check(reads <= file.size());
        const bool number = (schedule >> (reads % 8)) & 1;
        ++reads;
        if (number) {
            const console::NumberField field = reader.read_number();
            check_number(field);
            if (field.status == console::FieldStatus::past_end) break;
        } else {
            const console::TextField field = reader.read_text();
            check_text(field, file.size());
            if (field.status == console::FieldStatus::past_end) break;
            // An unquoted field never holds its own end; a quoted one may.
            if (file.find('"') == std::string::npos) {
                for (const char ch : field.text) check(!ends_field(ch));
                if (!field.text.empty()) {
                    const char last = field.text.back();
                    check(last != ' ' && last != '\t');
                }
            }
        }
    }
    // Past the end every read stays past the end.
    check(reader.read_text().status == console::FieldStatus::past_end);
    check(reader.read_number().status == console::FieldStatus::past_end);
}

void parse_numbers(std::string_view text) {
    for (const bool skip_blanks : {false, true}) {
        const console::ParsedNumber n = console::parse_number(text, skip_blanks);
        check(n.length <= text.size());
        check(!std::isnan(n.value));
        check(std::isfinite(n.single));
        if (!n.has_digits) check(n.value == 0);
        if (n.overflows_single) check(n.single == 0);
        if (!skip_blanks) {
            // The number's own characters parse to the same number.
            const console::ParsedNumber again = console::parse_number(text.substr(0, n.length), false);
            check(again.length == n.length);
            check(again.has_digits == n.has_digits);
            check(again.overflows_single == n.overflows_single);
            check(again.single == n.single || (std::isnan(again.single) && std::isnan(n.single)));
        }
    }
    check(!std::isnan(console::value_of(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    read_fields(data[0], file);
    parse_numbers(file);
    return 0;
}
