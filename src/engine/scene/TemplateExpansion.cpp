/*
 * Works a template file out into one plain tree without inclusions, parameters or repetitions.
 * ExpandFile settles the parameters and fills them in, and Expand starts a node from the template
 * that it includes, if there is one, and lays the node's own entries over it through Vary.
 * Children go back through Expand or Vary, so the recursion follows both the tree and the
 * inclusions. Cached sources stay as written, because filling works on a copy.
 */
#include "engine/scene/TemplateExpansion.h"

#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// A template file as it is written, cached for the other templates that include it.
struct Source {
    static constexpr std::array Extensions{".json"};
    static Asset<Source> Load(const ResourceFile& file) {
        return std::make_shared<Source>(Source{Document(file), file.Name()});
    }

    Document document;
    std::string name;
};

/// Deeper than any real nesting, so reaching it means that a template includes itself.
constexpr int DeepestInclusion = 24;
constexpr int MostRepetitions = 1000;

/// A text that is just "$name" becomes the parameter's value, of whatever type; "${name}" is replaced inside a text.
void Substitute(Json& value, const Json& params) {
    if (value.is_structured()) {
        for (Json& item : value)
            Substitute(item, params);
        return;
    }
    if (!value.is_string() || value.get_ref<std::string&>().find('$') == std::string::npos)
        return;
    std::string& text = value.get_ref<std::string&>();
    // A mark without a matching parameter stays as it is. That lets "$index" inside an "each"
    // entry pass through the file's own parameters untouched, to be filled later from the row.
    for (const auto& [name, param] : params.items()) {
        if (text == "$" + name) {
            value = param;
            // The assignment has replaced the string that `text` refers to, so the loop must not
            // go on.
            return;
        }
        const std::string mark = "${" + name + "}";
        const std::string replacement = param.is_string() ? param.get<std::string>() : param.dump();
        // With number = 2, "Door ${number}" becomes "Door 2". The search continues behind the
        // inserted text, so a value that contains its own mark cannot loop for ever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size()))
            text.replace(at, mark.size(), replacement);
    }
}

Json* FindChild(Json& node, std::string_view path) {
    if (path.empty())
        return &node;
    // TakeUntil also shortens `path`: "Panel/Button" gives "Panel" and leaves "Button" for the
    // next level. The first child of that name is followed, with no return to a later one of the
    // same name.
    const std::string_view name = TakeUntil(path, '/');
    if (node.contains("children"))
        for (Json& child : node["children"])
            if (child["name"].get_ref<std::string&>() == name)
                return FindChild(child, path);
    return nullptr;
}

class Expander {
public:
    Expander(std::string fileName, int depth) : m_FileName(std::move(fileName)), m_Depth(depth) {}

    /// The tree of a whole file, with `with` in place of its parameters' defaults.
    Json ExpandFile(const Reader& root, std::string_view name, const std::optional<Reader>& with) const {
        const std::optional<Reader> declared = root.Find("params");
        Json params = Json::object();
        if (declared)
            for (const auto& [key, value] : declared->Members())
                params[std::string(key)] = value.Value();
        if (with) {
            for (const auto& [key, value] : with->Members()) {
                // The declared parameters are the complete list, so a file without "params"
                // accepts no entry in "with".
                if (!params.contains(key))
                    value.Fail("the template has no such parameter");
                params[std::string(key)] = value.Value();
            }
        }
        Json tree = declared ? Expand(Filled(root, "params", params).Root()) : Expand(root);
        // The file's own name is set even over one that came from a template included at its root.
        // An including node's "name" is applied after this and wins over both.
        if (!root.Find("name"))
            tree["name"] = name;
        return tree;
    }

private:
    Document Filled(const Reader& node, const char* usedKey, const Json& params) const {
        Json copy = node.Value();
        // The used key must go, because Vary accepts neither "params" nor "each" on a node.
        copy.erase(usedKey);
        Substitute(copy, params);
        return Document::FromValue(m_FileName, std::move(copy));
    }

    Json Expand(const Reader& node) const {
        Json tree = Json::object();
        if (const std::optional<Reader> path = node.Find("template")) {
            const auto source = path->As<Asset<Source>>();
            // The outermost file has depth 0, so a chain of 24 inclusions works and the next one
            // fails.
            if (!source || m_Depth == DeepestInclusion)
                path->Fail(source ? "the template includes itself" : "expected the path of a template");
            tree = Expander(source->document.FileName(), m_Depth + 1)
                       .ExpandFile(source->document.Root(), source->name, node.Find("with"));
        }
        if (const std::optional<Reader> name = node.Find("name"))
            tree["name"] = name->Text();
        Vary(tree, node);
        return tree;
    }

    void Vary(Json& tree, const Reader& node) const {
        node.AllowOnly({"name", "template", "with", "active", "tag", "layer", "position", "rotation", "scale",
                        "components", "children"});
        for (const auto& [key, value] : node.Members()) {
            if (key == "components")
                VaryComponents(tree["components"], value);
            else if (key == "children")
                VaryChildren(tree, value);
            else if (key == "with" && !node.Find("template"))
                value.Fail("\"with\" needs a \"template\" beside it");
            else if (key != "name" && key != "template" && key != "with")
                tree[std::string(key)] = value.Value();
        }
    }

    static void VaryComponents(Json& components, const Reader& changes) {
        if (components.is_null())
            components = Json::object();
        for (const auto& [name, fields] : changes.Members()) {
            Json& component = components[std::string(name)];
            if (component.is_object() && fields.IsObject())
                component.update(fields.Value(), true);
            else
                component = fields.Value();
        }
    }

    void VaryChildren(Json& tree, const Reader& entries) const {
        // New children join last, so that only included ones are varied and siblings may share a name.
        Json added = Json::array();
        for (const Reader& entry : entries.Items()) {
            if (const std::optional<Reader> each = entry.Find("each"))
                for (const Json& row : Rows(*each))
                    PlaceChild(tree, added, Filled(entry, "each", row).Root());
            else
                PlaceChild(tree, added, entry);
        }
        for (Json& child : added)
            tree["children"].push_back(std::move(child));
    }

    void PlaceChild(Json& tree, Json& added, const Reader& entry) const {
        // An entry with "template" always adds a child, even beside an included one of the same
        // name. Without it, the name is first looked up as a path in the tree so far, and a match
        // is varied in place.
        if (!entry.Find("template")) {
            const std::string& name = entry["name"].Text();
            // FindChild returns the node itself for an empty path, so an empty name must not reach
            // it, or the entry would vary the parent.
            if (Json* included = name.empty() ? nullptr : FindChild(tree, name))
                return Vary(*included, entry);
            if (name.empty() || name.find('/') != std::string::npos)
                entry.Fail("the included template has no such child");
        }
        added.push_back(Expand(entry));
    }

    /// The parameters of each repetition: a count, or a list of objects. "index" counts from 0, "number" from 1.
    static std::vector<Json> Rows(const Reader& each) {
        std::vector<Json> rows;
        if (each.IsList()) {
            // A row that is no object becomes the parameter "item": the list ["a", "b"] gives
            // {"item": "b", "index": 1, "number": 2} as its second row.
            for (const Reader& row : each.Items())
                rows.push_back(row.IsObject() ? row.Value() : Json{{"item", row.Value()}});
        } else {
            rows.resize(static_cast<std::size_t>(each.Integer(0, MostRepetitions)), Json::object());
        }
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // emplace leaves an existing key alone, so a row may bring its own "index" or
            // "number".
            rows[index].emplace("index", index);
            rows[index].emplace("number", index + 1);
        }
        return rows;
    }

    std::string m_FileName;
    int m_Depth;
};

} // namespace

Document ExpandTemplate(const Document& source, std::string_view name) {
    const Expander expander(source.FileName(), 0);
    // Nothing includes the outermost file, so its parameters keep their defaults.
    return Document::FromValue(source.FileName(), expander.ExpandFile(source.Root(), name, std::nullopt));
}

} // namespace Engine
