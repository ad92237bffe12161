/*
 * Turns a value from content into a Constant that owns it, and that into an Argument for a call.
 */
#include "engine/scene/Argument.h"

#include "engine/content/Reader.h"

namespace Engine {

Constant Constant::Read(const Reader& reader) {
    if (reader.IsNull())
        return {};
    if (reader.IsBool())
        return Constant(reader.Bool());
    if (reader.IsInteger())
        return Constant(reader.As<int>());
    if (reader.IsNumber())
        return Constant(reader.As<float>());
    return Constant(reader.Text());
}

Argument Constant::ToArgument() const {
    // A text is only borrowed by the Argument, so this Constant must outlive the call.
    return m_Value ? std::visit([](const auto& value) { return Argument(value); }, *m_Value) : Argument();
}

} // namespace Engine
