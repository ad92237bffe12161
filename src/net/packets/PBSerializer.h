/// Turns the wire records into the bytes that the servers expect, and back.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

namespace Quoril::PBSerializer {

using Record = google::protobuf::Message;

/// The kind's place among all kinds, by name and regardless of letter case; -1 for one that is no wire record.
int GetKeyImpl(const google::protobuf::Descriptor& kind);

/// Numbers and flags at their defaults are left out, a text is written whenever it is present, and a nested record
/// always.
std::string Write(const Record& record);
/// Reads on top of what the record holds. False, with the record unchanged, for a body that is malformed.
[[nodiscard]] bool Read(Record& record, std::string_view body);

/// Writes nothing for a key that is not the record's.
std::string Serialize(int key, const Record& record);
/// A record of the key's kind, read on top of a copy of `start` if that is given. Null for an unknown key or a
/// malformed body.
std::unique_ptr<Record> Deserialize(int key, const Record* start, std::string_view body);

} // namespace Quoril::PBSerializer
