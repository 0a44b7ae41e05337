/*
 * Drives console::FieldReader with small files held in memory and compares every value and status
 * it hands back. Most tests are tables that pair a file's bytes with the reads to make in order;
 * one reader serves a whole list, so each read starts where the one before stopped, and a field
 * taken wrongly shifts all that follow. A list may end before its file does, and the rest then
 * goes unchecked. Other tests use byte sources with chosen cuts or a failure, and the last one
 * compares long numbers with console::parse_number.
 */
#include "console/field_reader.h"
#include "console/number_parse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using console::FieldReader;
using console::FieldStatus;

// One read from a file and what it must give.
struct Read {
    // Picks the call: true makes read_number and compares value, false makes read_text and
    // compares text. The member for the other kind is not looked at, while status is compared in
    // both.
    bool number;
    std::string text;
    float value;
    FieldStatus status;
};

// The status defaults to ok, so a table spells it out just for reads that must fail. A failing
// read still has a value to compare: empty text for T, 0 for N.
Read T(std::string text, FieldStatus status = FieldStatus::ok) { return {false, std::move(text), 0, status}; }
Read N(float value, FieldStatus status = FieldStatus::ok) { return {true, {}, value, status}; }
const FieldStatus past_end = FieldStatus::past_end;
const FieldStatus overflow = FieldStatus::overflow;

struct Case {
    const char* name;
    // A std::string rather than a C string, so that a file can hold zero bytes; such a case has to
    // give the length itself, as std::string("a\0b,1", 5) does.
    std::string file;
    std::vector<Read> reads;
};

// Each case is read from the file whole and handed out in pieces of 1, 2
// and 3 bytes, so that every field, quote and line end also falls across
// two reads.
void run_in_pieces(const Case& c, std::size_t piece) {
    // The checks below are shared by all the cases, so a failure's line number says little; the
    // traces add the case, the piece size and which read it was, counted from 1.
    SCOPED_TRACE(c.name);
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    // Reading uses up the source, so each run needs a reader and a source of its own.
    FieldReader reader(std::make_unique<console::BytesSource>(c.file, piece));
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        SCOPED_TRACE("read " + std::to_string(i + 1));
        const Read& want = c.reads[i];
        if (want.number) {
            const console::NumberField got = reader.read_number();
            // Exact comparison is right here: the wanted value is a float literal rounded to
            // single precision, as the reader's result must be.
            EXPECT_EQ(got.value, want.value);
            // -0.0f compares equal to 0, so the check above can't tell them apart and the sign
            // needs one of its own. The fields "-0" and "-1e-50" depend on it.
            if (want.value == 0) {
                EXPECT_FALSE(std::signbit(got.value)) << "a negative zero";
            }
            EXPECT_EQ(got.status, want.status);
        } else {
            const console::TextField got = reader.read_text();
            EXPECT_EQ(got.text, want.text);
            EXPECT_EQ(got.status, want.status);
        }
    }
}

void run(const Case& c) {
    // Size 0 is the run that hands the file out whole. As an example of the others, "Name,\r\n" in
    // pieces of 2 arrives as "Na", "me", ",\r" and "\n", which parts the CR from its LF.
    for (const std::size_t piece : {0, 1, 2, 3}) run_in_pieces(c, piece);
}

// Labels and values alternate, so a field too many moves every later pair. In "Hull,62 5" the
// blank ends the number and the 5 is left as a field: the next label reads "5", the number after
// it is taken from "Tight" and gives 0, and "7" comes back as text. A tab before digits acts
// differently: the number reads 0 and the 12 is dropped with its field, so "Hull" is still found
// in its place.
TEST(FieldReader, ShipFileShapes) {
    const Case cases[] = {
        {"no line end after the last value",
         "Name,Seawolf 54\nSize,9",
         {T("Name"), T("Seawolf 54"), T("Size"), N(9), T("", past_end)}},
        {"label and comma at the very end: number",
         "Rig,Square\nDamage,",
         {T("Rig"), T("Square"), T("Damage"), N(0, past_end)}},
        {"label and comma at the very end: text",
         "Name,", {T("Name"), T("", past_end)}},
        {"label and comma then a line end: number",
         "Damage,\n", {T("Damage"), N(0), T("", past_end)}},
        {"label and comma then a line end: text",
         "Name,\r\n", {T("Name"), T(""), T("", past_end)}},
        {"a tab before the digits reads 0 and loses the field",
         "Size,\t12\nHull,3", {T("Size"), N(0), T("Hull"), N(3)}},
        {"blanks before the digits are skipped",
         "Size,   12\n", {T("Size"), N(12), N(0, past_end)}},
        {"62 5 moves the 5 into the next field",
         "Hull,62 5\nTight,7\n",
         {T("Hull"), N(62), T("5"), N(0), T("7"), N(0, past_end)}},
        {"a quoted name keeps its comma",
         "Name,\"Sea, wolf 54\"\nSize,9",
         {T("Name"), T("Sea, wolf 54"), T("Size"), N(9)}},
        {"an empty line is one empty field",
         "a,1\n\nb,2", {T("a"), N(1), T(""), T("b"), N(2)}},
    };
    for (const Case& c : cases) run(c);
}

// Blanks and tabs are trimmed from both ends of an unquoted field but kept inside it and inside
// quotes. After a closing quote everything up to the next comma or line end is dropped, so the
// field after the quoted one in the fourth case is "more". A quote left open is no failure: the
// read is ok and holds the rest, and only the next one is past the end.
TEST(FieldReader, TextFields) {
    const Case cases[] = {
        {"blanks and tabs around a field",
         " \t Seawolf\t54 \t ,x", {T("Seawolf\t54"), T("x")}},
        {"empty fields between commas",
         ",,x", {T(""), T(""), T("x"), T("", past_end)}},
        {"only blanks left is the end of the file",
         "a,  \t ", {T("a"), T("", past_end)}},
        {"quotes keep blanks; what follows the closing quote goes",
         "  \"  a \" junk, more\nx", {T("  a "), T("more"), T("x")}},
        {"line ends inside quotes belong to the field",
         "\"a\r\nb\"\r\nc", {T("a\r\nb"), T("c"), T("", past_end)}},
        {"a quote inside an unquoted field is an ordinary character",
         "ab\"c,d\"", {T("ab\"c"), T("d\"")}},
        {"a missing closing quote takes the rest of the file",
         "\"abc,def\n", {T("abc,def\n"), T("", past_end)}},
        {"an empty quoted field",
         "\"\",x", {T(""), T("x")}},
    };
    for (const Case& c : cases) run(c);
}

// A number that can't be read gives 0 with status ok; only overflow and the end of the file change
// the status. An overflowing field is still used up, so the 5 after "-3.5E+39" is read as usual.
// 16777217 is 2^24 + 1, which no single can hold, and it rounds to 16777216. In "\"1,2\"" the
// comma still separates: the first field starts with a quote and gives 0, the second gives 2.
TEST(FieldReader, NumberFields) {
    const Case cases[] = {
        {"decimal forms",
         "-2.5,+.5,1D2,2.5d-1,1e+3,7.", {N(-2.5f), N(0.5f), N(100), N(0.25f), N(1000), N(7)}},
        {"rounded to single precision",
         "0.1,16777217", {N(0.1f), N(16777216.0f)}},
        {"hexadecimal and octal",
         "&H1F,&hff,&O17,&o777", {N(31), N(255), N(15), N(511)}},
        {"no digits after the base letter, or none of the base",
         "&H,&O8,&HG1,&X1", {N(0), N(0), N(0), N(0)}},
        {"fields without digits read 0 without failure",
         "word,,-,.\n\n", {N(0), N(0), N(0), N(0), N(0), N(0, past_end)}},
        {"letters right after the number are dropped with the field",
         "12abc,7,3e5x", {N(12), N(7), N(300000)}},
        {"a blank then a word begins the next field",
         "12abc def,7", {N(12), T("def"), N(7)}},
        {"blanks before a comma or a line end are skipped with the field",
         "1  ,2 \r\n3 ", {N(1), N(2), N(3), N(0, past_end)}},
        {"a tab alone is a field without digits",
         "\t", {N(0), N(0, past_end)}},
        {"quotes mean nothing in a number field",
         "\"1,2\"", {N(0), N(2)}},
        {"above the largest single",
         "1e39,-3.5E+39,5", {N(0, overflow), N(0, overflow), N(5)}},
        {"the largest single itself",
         "3.402823466e38", {N(FLT_MAX)}},
        {"negative zero and underflow read plain 0",
         "-0,-1e-50", {N(0), N(0)}},
        {"a huge hexadecimal overflows",
         "&H" + std::string(40, 'F') + ",1", {N(0, overflow), N(1)}},
    };
    for (const Case& c : cases) run(c);
}

// CR and LF next to each other in either order make one line end, while two of the same make two.
// So "\n\r\n" is LFCR and then LF, with an empty field between. The literals "\x1a" "cd" and
// "\x1a" "a,1" are split because a hexadecimal escape takes in all the hex digits that follow it.
TEST(FieldReader, LineEndsAndEndOfFile) {
    const Case cases[] = {
        {"CR, LF, CRLF and LFCR each end one line",
         "a\rb\nc\r\nd\n\re", {T("a"), T("b"), T("c"), T("d"), T("e"), T("", past_end)}},
        {"doubled line ends give an empty field",
         "a\r\rb\n\nc", {T("a"), T(""), T("b"), T(""), T("c")}},
        {"LFCR then LF, CRLF then CR",
         "a\n\r\nb\r\n\rc", {T("a"), T(""), T("b"), T(""), T("c")}},
        {"line ends end number fields too",
         "1\r2\n3\r\n4\n\r5", {N(1), N(2), N(3), N(4), N(5), N(0, past_end)}},
        {"an empty file fails every read",
         "", {T("", past_end), N(0, past_end), T("", past_end), N(0, past_end)}},
        {"byte 26 ends the file",
         "a,1\x1a,2\n", {T("a"), N(1), N(0, past_end), T("", past_end)}},
        {"byte 26 ends a quoted field",
         "\"ab\x1a" "cd\",x", {T("ab"), T("", past_end)}},
        {"byte 26 first is an empty file",
         "\x1a" "a,1", {T("", past_end)}},
        {"a zero byte is an ordinary character",
         std::string("a\0b,1", 5), {T(std::string("a\0b", 3)), N(1)}},
    };
    for (const Case& c : cases) run(c);
}

// A file handed out in the pieces between the marks "|", one per read.
class CutSource : public console::ByteSource {
public:
    // n marks give n + 1 pieces: "Nam|e,Sea|wolf| 54\n" becomes "Nam", "e,Sea", "wolf" and "
    // 54\n". A mark at either end, or two in a row, would make an empty piece, and its read
    // returns 0 just as the end of the file does.
    explicit CutSource(const std::string& marked) {
        std::size_t start = 0;
        for (std::size_t cut; (cut = marked.find('|', start)) != std::string::npos; start = cut + 1)
            pieces_.push_back(marked.substr(start, cut - start));
        pieces_.push_back(marked.substr(start));
    }
    long read(char* buffer, std::size_t size) override {
        if (next_ == pieces_.size()) return 0;
        const std::string& piece = pieces_[next_++];
        // A piece is handed out whole by one call, never split over two, so it must fit the buffer
        // the reader offers.
        EXPECT_LE(piece.size(), size);
        piece.copy(buffer, piece.size());
        return static_cast<long>(piece.size());
    }

private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
};

// A CR that comes last in a read leaves open whether it is half of a pair. With "\r|\n" the LF
// must be swallowed and "cd" follow at once; with "\r|\r" the second CR ends an empty line.
// Numbers go on across cuts as well: "1.2|5e+|1" is 1.25e+1, or 12.5.
TEST(FieldReader, ReadsAcrossTwoReadsOfTheFile) {
    const Case cases[] = {
        {"a field cut in two", "Nam|e,Sea|wolf| 54\n", {T("Name"), T("Seawolf 54"), T("", past_end)}},
        {"a quote at the end of a read", "abc\"|de,f\"|,x", {T("abc\"de"), T("f\""), T("x")}},
        {"an opening quote last in a read", "abc,\"|a,b\"x,y", {T("abc"), T("a,b"), T("y")}},
        {"a closing quote first in a read", "ab,\"xyz|\"  j|unk,z", {T("ab"), T("xyz"), T("z")}},
        {"CR LF cut between two reads", "ab,12\r|\ncd", {T("ab"), N(12), T("cd"), T("", past_end)}},
        {"LF CR cut between two reads", "abc\n|\rde", {T("abc"), T("de")}},
        {"CR then CR in the next read", "abc\r|\rde", {T("abc"), T(""), T("de")}},
        {"blanks at the end of a field cut", "ab  | \t|,x", {T("ab"), T("x")}},
        {"a blank then the next field in the next read", "12 |5,x", {N(12), T("5"), T("x")}},
        {"blanks before a field in the read before", "a,   |  \t|b", {T("a"), T("b")}},
        {"byte 26 first in a read", "abc,|\x1a" "de", {T("abc"), T("", past_end)}},
        {"a number cut in two", "1.2|5e+|1,x", {N(12.5f), T("x")}},
        {"a sign alone in a read", "-|3,&|H|1F", {N(-3), N(31)}},
        {"a quote alone in a read", "\"|ab\"|,x", {T("ab"), T("x")}},
    };
    // These files bring their own cuts, so the loop builds its readers on CutSource instead of
    // going through run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldReader reader(std::make_unique<CutSource>(c.file));
        for (const Read& want : c.reads) {
            if (want.number) {
                const console::NumberField got = reader.read_number();
                EXPECT_EQ(got.value, want.value);
                EXPECT_EQ(got.status, want.status);
            } else {
                const console::TextField got = reader.read_text();
                EXPECT_EQ(got.text, want.text);
                EXPECT_EQ(got.status, want.status);
            }
        }
    }
}

// A file that can't be read on: the fields read before stand, the field the
// failure cuts and every later one say so.
TEST(FieldReader, AFailedReadOfTheFileEndsItWithAFailure) {
    class Failing : public console::ByteSource {
    public:
        long read(char* buffer, std::size_t) override {
            // The first call sees 0 and hands out data; every later call reports failure.
            if (reads_++ > 0) return -1;
            std::memcpy(buffer, "ab,12,c", 7);
            return 7;
        }

    private:
        int reads_ = 0;
    };
    FieldReader reader(std::make_unique<Failing>());
    EXPECT_EQ(reader.read_text().text, "ab");
    EXPECT_EQ(reader.read_number().value, 12);
    // The "c" has arrived, but no comma or line end came after it, so the reader has to ask for
    // more and meets the failure.
    const console::TextField cut = reader.read_text();
    EXPECT_EQ(cut.status, FieldStatus::read_failed);
    // The failure lasts, whichever kind of read comes next.
    EXPECT_EQ(reader.read_number().status, FieldStatus::read_failed);
    EXPECT_EQ(reader.skip_text(), FieldStatus::read_failed);
}

TEST(FieldReader, FieldsLongerThanItsBuffer) {
    // Longer than three full buffers, so no single filling can hold the field.
    const std::size_t long_size = 3 * FieldReader::buffer_size + 17;
    const std::string name(long_size, 'n');
    const std::string nul(long_size, '\0');
    const Case cases[] = {
        {"a long text field is held whole", "x," + name + "\n7", {T("x"), T(name), N(7)}},
        {"a long quoted field", "\"" + name + "\",8", {T(name), N(8)}},
        {"a long run of NUL bytes then a value", nul + ",9", {T(nul), N(9), T("", past_end)}},
        {"a number with a long tail", "5" + name + ",6", {N(5), N(6)}},
        // 16777217 lies halfway between the singles 16777216 and 16777218,
        // and rounds to the even 16777216 (see NumberFields); a 1 far behind
        // the digits that the reader keeps of a number puts it above halfway.
        {"a halfway case decided by a 1 far behind", "16777217." + std::string(long_size, '0') + "1,x",
         {N(16777218.0f), T("x")}},
        {"the same negative", "-16777217." + std::string(long_size, '0') + "1\n7",
         {N(-16777218.0f), N(7)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_in_pieces(c, 0);
        run_in_pieces(c, 1000);
    }
}

TEST(FieldReader, SkippedTextReadsTheSameField) {
    // The first skip must take the quoted comma and line end as part of the field, then drop "
    // junk" up to the comma. Once "plain" is read, the two commas leave an empty field, which is
    // skipped with ok, and byte 26 then ends the file before "more".
    const std::string file = "  \"a,\r\nb\" junk,  plain \t,,\x1a" "more";
    FieldReader reader(std::make_unique<console::BytesSource>(file, 1));
    EXPECT_EQ(reader.skip_text(), FieldStatus::ok);
    EXPECT_EQ(reader.read_text().text, "plain");
    EXPECT_EQ(reader.skip_text(), FieldStatus::ok);
    EXPECT_EQ(reader.skip_text(), past_end);
}

// However long a number runs, it reads as the number parser reads all of it.
TEST(FieldReader, LongNumbersReadAsParsedWhole) {
    const std::string zeros(40000, '0');
    const std::string ones(20000, '1');
    // Zeros and exponents cancel out in many of these, so a reader that dropped digits without
    // counting them would be far off: "1" with 40000 zeros and e-40000 is 1, and "0." with 40000
    // zeros, then 34e40001, is 3.4.
    const std::string numbers[] = {
        zeros + "1.5",
        "-" + zeros + "25e-1",
        "1" + zeros + "e-40000",
        "1" + zeros + "e-40038",
        "0." + zeros + "34e40001",
        "-0." + zeros + "1e-3",
        "1." + zeros + "1",
        ones,
        "0." + ones + "e1",
        "3402823466" + std::string(29, '0') + "." + zeros,
        "3402823467" + std::string(29, '0') + zeros + "e-40000",
        "1e" + zeros + "5",
        "1e-" + zeros + "45",
        "2.5E+" + zeros,
        "1e" + ones,
        "-1e-" + ones,
        zeros,
        "." + zeros,
        "&H" + zeros + "FF",
        "&h" + std::string(5000, 'F'),
        "&O" + zeros + "17",
        "&o" + std::string(5000, '7'),
        "&H" + zeros,
    };
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number.substr(0, 40) + "... (" + std::to_string(number.size()) + " characters)");
        const console::ParsedNumber whole = console::parse_number(number, false);
        // If the parser stopped early, the comparison below would be against part of the text, so
        // the test ends here.
        ASSERT_EQ(whole.length, number.size());
        // The blank ends the number and "x" starts the next field. Reading "x" and 7 afterwards
        // shows that the long number was used up exactly, with nothing left over or taken too far.
        FieldReader reader(number + " x,7");
        const console::NumberField got = reader.read_number();
        EXPECT_EQ(got.status, whole.overflows_single ? overflow : FieldStatus::ok);
        // The ?: applies to the whole || condition: overflow and zero both expect 0, and the
        // parser's single is compared only in the remaining cases.
        EXPECT_EQ(got.value, whole.overflows_single || whole.single == 0 ? 0.0f : whole.single);
        EXPECT_EQ(reader.read_text().text, "x");
        EXPECT_EQ(reader.read_number().value, 7);
    }
}

}  // namespace
