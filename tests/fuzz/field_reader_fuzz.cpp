// Arbitrary bytes through the field reader and the number parser. The first
// byte picks the kind of each read in turn (bit i set: the i-th read of
// every eight is a number field); the rest is the file. Besides crashes and
// sanitizer reports, the target stops on a broken promise of the reader:
// every read that is not past the end takes something from the file, the
// end stays the end, and the fields look as the reader rules make them.
// The file is read twice: whole, and in pieces of 1 to 4 bytes as the first
// byte picks, with every other text field skipped; where the reads of the
// file fall never changes a field (a field, a quote or a line end split
// across two reads), and a skipped text field ends where the read one does.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "console/field_reader.h"
#include "console/number_field_text.h"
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

// What a pass read: each field's text or value, and how it ended.
struct Field {
    std::string text;
    float value;
    console::FieldStatus status;
    bool operator==(const Field&) const = default;
};

std::vector<Field> read_fields(unsigned char schedule, const std::string& file, std::size_t piece, bool skip) {
    console::FieldReader reader(std::make_unique<console::BytesSource>(file, piece));
    std::vector<Field> fields;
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
            fields.push_back({{}, field.value, field.status});
            if (field.status == console::FieldStatus::past_end) break;
        } else if (skip && reads % 2 == 0) {
            const console::FieldStatus status = reader.skip_text();
            fields.push_back({{}, 0, status});
            if (status == console::FieldStatus::past_end) break;
        } else {
            const console::TextField field = reader.read_text();
            fields.push_back({field.text, 0, field.status});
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
    return fields;
}

void check_same_fields(unsigned char schedule, const std::string& file) {
    const std::vector<Field> whole = read_fields(schedule, file, 0, false);
    const std::vector<Field> skipped = read_fields(schedule, file, 1 + schedule % 4, true);
    check(skipped.size() == whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        check(skipped[i].status == whole[i].status);
        check(skipped[i].value == whole[i].value);
        check(skipped[i].text == whole[i].text || (skipped[i].text.empty() && i % 2 == 1));
    }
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

// A number held in short reads as the whole of it: the text of a number cut
// to a few characters parses to the same value as all its characters.
void compare_short_number(std::string_view text, std::size_t verbatim_limit) {
    console::NumberFieldText number(verbatim_limit);
    std::size_t taken = 0;
    while (taken < text.size() && number.take(static_cast<unsigned char>(text[taken]))) ++taken;
    const console::ParsedNumber whole = console::parse_number(text, false);
    // Without a digit the parser gives up at the start, where the reader may
    // have passed a sign, a point or an ampersand: the value is 0 alike.
    if (whole.has_digits) check(whole.length == taken);
    const console::ParsedNumber held = console::parse_number(number.text(), false);
    check(held.overflows_single == whole.overflows_single);
    check(held.single == whole.single);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    check_same_fields(data[0], file);
    parse_numbers(file);
    compare_short_number(file, data[0] % 8);
    return 0;
}
