/*
 * Converts between XML text and the rows of a data set, driven by the cells that CellsOf gives for
 * a row. Load parses the text, fills a fresh row for each Property through ReadRow and stores it
 * under its ID. GetXML goes the other way through WriteRow, and Save writes that result to a file.
 * A malformed number is logged and loading goes on, whereas malformed XML or an oversized integer
 * throws.
 */
#include "data/sets/XmlDataSet.h"

#include "core/logging/Looper.h"
#include "core/util/Numbers.h"
#include "core/util/StringUtils.h"
#include "data/sets/Columns.h"
#include "engine/base/Failure.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <sstream>

namespace Quoril {
namespace {

void ReadValue(const Cell&, std::string_view text, std::string& value) { value = text; }

// Empty text, as from a missing attribute, leaves the default without a log line. "abc" is logged
// and the field keeps its value, while 3000000000 is an integer that does not fit and throws.
void ReadValue(const Cell& cell, std::string_view text, int& value) {
    if (StringUtils::IsInt(text)) {
        const std::optional<int> number = ParseNumber<int>(text);
        if (!number)
            throw Engine::Failure(fmt::format("{} in the column {} does not fit 32 bits", text, cell.name));
        value = *number;
    } else if (!text.empty()) {
        Looper::LogErrorFormat("Invalid int value:{} id={} name={}", text, cell.name, cell.caption);
    }
}

void ReportFloat(const Cell& cell, std::string_view text) {
    Looper::LogErrorFormat("Invalid float value: {} id={}: name={}", text, cell.name, cell.caption);
}

void ReadValue(const Cell& cell, std::string_view text, float& value) {
    if (StringUtils::IsNumeric(text))
        value = ParseNumber<float>(text).value_or(0);
    else if (!text.empty())
        ReportFloat(cell, text);
}

template <class T>
void ReadValue(const Cell& cell, std::string_view text, std::vector<T>& list) {
    for (const std::string_view piece : Engine::Split(text, ',')) {
        if (const std::optional<T> number = ParseNumber<T>(piece)) {
            list.push_back(*number);
            continue;
        }
        // One bad piece voids the list: "3,x,5" ends empty, not as 3 and 5.
        list.clear();
        if (std::is_integral_v<T>)
            return Looper::LogErrorFormat("Invalid int[] value:{} id={} name={}", text, cell.name, cell.caption);
        return ReportFloat(cell, text);
    }
}

std::string TextOf(const auto& value) { return fmt::to_string(value); }

/// A number cell reads no exponent, so the shortest text that reads back as the same float is written without one:
/// 0.00001, not 1e-05.
std::string TextOf(float value) {
    // The longest such text, a tiny negative fraction, stays near 50 characters, so 64 suffice and
    // the error code need not be checked.
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return {text.data(), written.ptr};
}

template <class T>
std::string TextOf(const std::vector<T>& list) {
    return fmt::format("{}", fmt::join(list, ","));
}

// Attributes are found by name, so their order in the file does not matter and unknown ones are
// ignored.
void ReadRow(pugi::xml_node element, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells)
        std::visit([&](auto* field) { ReadValue(cell, element.attribute(cell.name).value(), *field); }, cell.field);
}

void WriteRow(pugi::xml_node element, const std::vector<Cell>& cells) {
    // An empty string or list gets no attribute; a zero is written as 0.
    for (const Cell& cell : cells)
        if (const std::string text = std::visit([](auto* field) { return TextOf(*field); }, cell.field); !text.empty())
            element.append_attribute(cell.name) = text.c_str();
}

pugi::xml_document Parse(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        throw Engine::Failure(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

pugi::xml_node StartDocument(pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";
    return document.append_child("Object");
}

} // namespace

template <class T, class Row>
void XmlDataSet<T, Row>::Load(std::string_view fileContext) {
    const pugi::xml_document document = Parse(fileContext);
    for (const pugi::xml_node element : document.child("Object").children("Property")) {
        Row row;
        ReadRow(element, CellsOf(row));
        // Put would replace the stored row, so the check comes first and the earlier row wins.
        // Rows from a previous Load count as well: loading again without Unload logs each known
        // ID.
        if (this->GetKey(row.ID))
            Looper::LogErrorFormat("ID: {}重复!!!!!", row.ID);
        else
            this->Put(row.ID, row);
    }
}

template <class T, class Row>
std::string XmlDataSet<T, Row>::GetXML() const {
    pugi::xml_document document;
    pugi::xml_node root = StartDocument(document);
    // Each row is copied because CellsOf needs a mutable row and Values gives const ones.
    for (Row row : this->Values())
        WriteRow(root.append_child("Property"), CellsOf(row));
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

template <class T, class Row>
void XmlDataSet<T, Row>::Save(const std::string& fileName) const {
    if (const std::error_code error = Engine::ReplaceFile(fileName, GetXML()))
        throw Engine::Failure(fmt::format("{} cannot be written: {}", fileName, error.message()));
}

// The member bodies stand in this file, so each data set needs its instantiation here, or its
// virtual functions are missing at link time.
template class XmlDataSet<LevelsStructDataSet, LevelsStruct>;
template class XmlDataSet<Mob_ref_tblstructDataSet, Mob_ref_tblstruct>;
template class XmlDataSet<Mob_lis_tblstructDataSet, Mob_lis_tblstruct>;
template class XmlDataSet<Mob_basicstat_tblstructDataSet, Mob_basicstat_tblstruct>;
template class XmlDataSet<MobstructDataSet, Mobstruct>;
template class XmlDataSet<Ch_basicstat_tblStructDataSet, Ch_basicstat_tblStruct>;
template class XmlDataSet<Ch_expStructDataSet, Ch_expStruct>;
template class XmlDataSet<Global_refStructDataSet, Global_refStruct>;
template class XmlDataSet<QuestDialogStructDataSet, QuestDialogStruct>;
template class XmlDataSet<BuffersStructDataSet, BuffersStruct>;

} // namespace Quoril
