#include "console/field_reader.h"

namespace console {

FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}

TextField FieldReader::read_text() { return {{}, FieldStatus::past_end}; }

NumberField FieldReader::read_number() { return {0, FieldStatus::past_end}; }

}  // namespace console
