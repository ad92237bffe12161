#include "net/packets/PBSerializer.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "net/packets/Chat.pb.h"
#include "net/packets/Party.pb.h"
#include "net/packets/Relay.pb.h"
#include "net/packets/Social.pb.h"
#include "net/packets/Versus.pb.h"

#include <set>

namespace Quoril::PBSerializer {
namespace {

using google::protobuf::Descriptor;
using Field = google::protobuf::FieldDescriptor;

const std::vector<const Descriptor*>& KnownTypes() {
    static const std::vector<const Descriptor*> knownTypes = [] {
        std::vector<const Descriptor*> kinds;
        // One record of each family stands for its file.
        for (const Descriptor* member :
             {Packet::HeartBeatReq::descriptor(), Packet::CreateRoomReq::descriptor(), Packet::cVector3::descriptor(),
              Packet::PvPPlayerData::descriptor(), Packet::FriendInviteCallReq::descriptor()})
            for (int i = 0; i < member->file()->message_type_count(); ++i)
                kinds.push_back(member->file()->message_type(i));
        std::ranges::sort(kinds, {}, [](const Descriptor* kind) { return Engine::Lowered(kind->name()); });
        return kinds;
    }();
    return knownTypes;
}

std::unique_ptr<Record> Copy(const Record& record) {
    std::unique_ptr<Record> copy(record.New());
    copy->CopyFrom(record);
    return copy;
}

/// Visits the records directly inside this one, making those that are absent.
void ForEachNested(Record& record, const std::function<void(Record&)>& visit) {
    const auto& reflection = *record.GetReflection();
    for (int i = 0; i < record.GetDescriptor()->field_count(); ++i) {
        const Field* field = record.GetDescriptor()->field(i);
        if (field->type() != Field::TYPE_MESSAGE)
            continue;
        if (!field->is_repeated())
            visit(*reflection.MutableMessage(&record, field));
        else
            for (int element = 0; element < reflection.FieldSize(record, field); ++element)
                visit(*reflection.MutableRepeatedMessage(&record, field, element));
    }
}

bool IsLeftOut(const Record& record, const Field* field) {
    const auto& reflection = *record.GetReflection();
    if (field->is_repeated())
        return false;
    switch (field->type()) {
    case Field::TYPE_UINT32: return reflection.GetUInt32(record, field) == 0;
    case Field::TYPE_INT32: return reflection.GetInt32(record, field) == 0;
    case Field::TYPE_FLOAT: return reflection.GetFloat(record, field) == 0;
    case Field::TYPE_BOOL: return !reflection.GetBool(record, field);
    default: return false;
    }
}

/// Makes exactly those fields present that go on the wire.
void Normalize(Record& record) {
    for (int i = 0; i < record.GetDescriptor()->field_count(); ++i)
        if (const Field* field = record.GetDescriptor()->field(i); IsLeftOut(record, field))
            record.GetReflection()->ClearField(&record, field);
    ForEachNested(record, Normalize);
}

/// The library files a value of the wrong wire type among the unknown fields, where we count it as damage.
bool HasMistypedField(Record& record) {
    const auto& unknown = record.GetReflection()->GetUnknownFields(record);
    bool found = false;
    for (int i = 0; i < unknown.field_count(); ++i)
        found |= record.GetDescriptor()->FindFieldByNumber(unknown.field(i).number()) != nullptr;
    ForEachNested(record, [&found](Record& nested) { found |= HasMistypedField(nested); });
    return found;
}

/// Makes every text in the record UTF-8, the wire's own form of text, and names the fields that were not.
void RepairTexts(Record& record, std::set<std::string>& repaired) {
    const auto& reflection = *record.GetReflection();
    for (int i = 0; i < record.GetDescriptor()->field_count(); ++i) {
        const Field* field = record.GetDescriptor()->field(i);
        if (field->type() != Field::TYPE_STRING)
            continue;
        const bool list = field->is_repeated();
        const int count = list ? reflection.FieldSize(record, field) : reflection.HasField(record, field);
        for (int element = 0; element < count; ++element) {
            std::string text =
                list ? reflection.GetRepeatedString(record, field, element) : reflection.GetString(record, field);
            if (!Engine::RepairUtf8(text))
                continue;
            if (list)
                reflection.SetRepeatedString(&record, field, element, std::move(text));
            else
                reflection.SetString(&record, field, std::move(text));
            repaired.insert(record.GetDescriptor()->name() + "." + field->name());
        }
    }
    ForEachNested(record, [&repaired](Record& nested) { RepairTexts(nested, repaired); });
}

} // namespace

int GetKeyImpl(const Descriptor& kind) {
    const auto found = std::ranges::find(KnownTypes(), &kind);
    return found == KnownTypes().end() ? -1 : static_cast<int>(found - KnownTypes().begin());
}

std::string Write(const Record& record) {
    const std::unique_ptr<Record> copy = Copy(record);
    Normalize(*copy);
    return copy->SerializeAsString();
}

bool Read(Record& record, std::string_view body) {
    // The library would complain of each text that is no UTF-8; the repair below says it once.
    const google::protobuf::LogSilencer quiet;
    const std::unique_ptr<Record> read = Copy(record);
    if (!read->MergeFromString(std::string(body)) || HasMistypedField(*read))
        return false;
    read->DiscardUnknownFields();
    // A peer that cut a text in the middle of a letter should not cost the whole record, nor may the broken bytes reach
    // the screen or go out again: they read as U+FFFD, as a standard decoder shows them.
    std::set<std::string> repaired;
    RepairTexts(*read, repaired);
    if (!repaired.empty())
        Engine::Log::Warning("A record read from the wire had text that is not UTF-8 in {}; the broken bytes read as "
                             "U+FFFD",
                             fmt::join(repaired, ", "));
    record.CopyFrom(*read);
    return true;
}

std::string Serialize(int key, const Record& record) {
    return key >= 0 && key == GetKeyImpl(*record.GetDescriptor()) ? Write(record) : "";
}

std::unique_ptr<Record> Deserialize(int key, const Record* start, std::string_view body) {
    if (key < 0 || key >= std::ssize(KnownTypes()) || (start && start->GetDescriptor() != KnownTypes()[key]))
        return nullptr;
    std::unique_ptr<Record> record =
        Copy(start ? *start : *google::protobuf::MessageFactory::generated_factory()->GetPrototype(KnownTypes()[key]));
    return Read(*record, body) ? std::move(record) : nullptr;
}

} // namespace Quoril::PBSerializer
