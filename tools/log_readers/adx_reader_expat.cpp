/*
 * Turns an ADX text into the AdifLog the .adi reader gives by feeding it to an expat parser and
 * building records from its element events. A stack of levels, one per open element, tells each
 * start event where it stands: the root must be ADX, only RECORDS under it and RECORD under that
 * are read, and each element inside a record is one field whose character data becomes its value.
 * The first fault is stored in the log and stops the parser, and from then on the handlers do
 * nothing. A record reaches the log only when its end tag is seen.
 */
#include <expat.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "tools/log_readers/adx_reader.h"

namespace {

// Parts fed to the parser at a time.
constexpr size_t kChunk = 1 << 20;

std::string Upper(const char* text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The value of an attribute, its name matched in any case; "" when the element lacks it.
std::string Attribute(const char** attributes, const char* name) {
  // expat passes attributes as name and value pairs ended by a null name. Only the attribute's
  // name is upper-cased, so callers pass the wanted name in upper case.
  for (; attributes[0] != nullptr; attributes += 2) {
    if (Upper(attributes[0]) == name) return attributes[1];
  }
  return std::string();
}

// Where in the document an element starts.
enum class Level { kDocument, kAdx, kRecords, kRecord, kField, kIgnored };

class AdxParser {
 public:
  AdifLog Run(std::string_view text) {
    // The parser is freed when Run returns on any path; m_parser, which the handlers use, points
    // to it only until then.
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!parser) throw std::bad_alloc();
    m_parser = parser.get();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &AdxParser::OnStart, &AdxParser::OnEnd);
    XML_SetCharacterDataHandler(m_parser, &AdxParser::OnText);
    size_t offset = 0;
    do {
      // Parts of at most kChunk bytes keep each size within int for XML_Parse. An empty text still
      // runs the loop once and passes a single empty final part.
      const size_t size = std::min(kChunk, text.size() - offset);
      const bool last = offset + size == text.size();
      if (XML_Parse(m_parser, text.data() + offset, static_cast<int>(size), last) !=
          XML_STATUS_OK) {
        // A fault of the handlers stopped the parser; any other is the XML's.
        if (!m_log.error) {
          SetError(0, "", std::string("XML: ") + XML_ErrorString(XML_GetErrorCode(m_parser)));
        }
        break;
      }
      offset += size;
    } while (offset < text.size());
    return std::move(m_log);
  }

 private:
  // A stopped parser may still report the end of an empty element: it is not read.
  static void OnStart(void* self, const char* name, const char** attributes) {
    AdxParser* parser = static_cast<AdxParser*>(self);
    if (!parser->m_log.error) parser->Start(Upper(name), attributes);
  }
  static void OnEnd(void* self, const char*) {
    AdxParser* parser = static_cast<AdxParser*>(self);
    if (!parser->m_log.error) parser->End();
  }
  static void OnText(void* self, const char* text, int length) {
    AdxParser* parser = static_cast<AdxParser*>(self);
    // Character data may come in several calls for one element, so it is appended. Text outside a
    // field, such as blanks between elements, is dropped.
    if (!parser->m_levels.empty() && parser->m_levels.back() == Level::kField) {
      parser->m_field.value.append(text, static_cast<size_t>(length));
    }
  }

  void Start(const std::string& name, const char** attributes) {
    const Level parent = m_levels.empty() ? Level::kDocument : m_levels.back();
    // Elements that are not recognised in their place, HEADER among them, are pushed as kIgnored,
    // so their ends pop the stack in step and nothing inside them is read.
    Level level = Level::kIgnored;
    switch (parent) {
      case Level::kDocument:
        // Fail returns before the push, and the handlers' error check keeps End from popping after
        // it.
        if (name != "ADX") return Fail("", "the document is <" + name + ">, not <ADX>");
        level = Level::kAdx;
        break;
      case Level::kAdx:
        if (name == "RECORDS") level = Level::kRecords;
        break;
      case Level::kRecords:
        // A RECORD that is not directly inside RECORDS is ignored, and so are its children.
        if (name == "RECORD") {
          m_record = AdifRecord();
          m_record.line = Line();
          level = Level::kRecord;
        }
        break;
      case Level::kRecord:
        // Any element directly inside a record is a field, with its name already upper-cased by
        // OnStart.
        m_field = AdifField{FieldName(name, attributes), std::string(), Line()};
        if (m_field.name.empty()) return Fail(name, "<" + name + "> names no field");
        level = Level::kField;
        break;
      case Level::kField:
        // Fields hold text only, so a nested element is a fault.
        return Fail(m_field.name, "field holds the element <" + name + ">");
      case Level::kIgnored:
        break;
    }
    m_levels.push_back(level);
  }

  void End() {
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (level == Level::kField) {
      // Duplicates are found by a linear scan of the fields read so far, and the fault is given at
      // the repeated field's own start line.
      const bool repeated =
          std::any_of(m_record.fields.begin(), m_record.fields.end(),
                      [&](const AdifField& other) { return other.name == m_field.name; });
      if (repeated) return Fail(m_field.name, "field given twice in one record", m_field.line);
      m_record.fields.push_back(std::move(m_field));
    } else if (level == Level::kRecord) {
      if (m_record.fields.empty()) return Fail("", "record has no fields", m_record.line);
      // The number is the count of records kept plus one, so records are numbered from 1 in file
      // order.
      m_record.number = RecordNumber();
      m_log.records.push_back(std::move(m_record));
    }
  }

  // APP fields are named APP_<program>_<field>, USERDEF fields by their own name.
  static std::string FieldName(const std::string& element, const char** attributes) {
    if (element == "APP") {
      const std::string program = Attribute(attributes, "PROGRAMID");
      const std::string field = Attribute(attributes, "FIELDNAME");
      // An APP element that lacks either attribute gives an empty name, and Start reports that as
      // a fault; a USERDEF element without FIELDNAME does the same.
      if (program.empty() || field.empty()) return std::string();
      return "APP_" + Upper(program.c_str()) + "_" + Upper(field.c_str());
    }
    if (element == "USERDEF") return Upper(Attribute(attributes, "FIELDNAME").c_str());
    return element;
  }

  int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(m_parser)); }

  int RecordNumber() const { return static_cast<int>(m_log.records.size()) + 1; }

  // From a handler: records the fault and stops the parser.
  void Fail(const std::string& field, const std::string& message, int line = 0) {
    SetError(line, field, message);
    XML_StopParser(m_parser, XML_FALSE);
  }

  // The fault at a line (0: the parser's current one), in the record being read if any.
  void SetError(int line, const std::string& field, const std::string& message) {
    // A fault anywhere within RECORDS counts against the record being read, numbered as
    // RecordNumber gives it. A fault outside RECORDS gets record 0, the header.
    const bool inRecords =
        std::find(m_levels.begin(), m_levels.end(), Level::kRecords) != m_levels.end();
    m_log.error =
        AdifError{line > 0 ? line : Line(), inRecords ? RecordNumber() : 0, field, message};
  }

  XML_Parser m_parser = nullptr;
  std::vector<Level> m_levels;
  AdifRecord m_record;
  AdifField m_field;
  AdifLog m_log;
};

}  // namespace

std::optional<AdifLog> ReadAdx(std::string_view text) {
  // Each text gets a fresh parser, since Run moves the log out of it.
  return AdxParser().Run(text);
}
