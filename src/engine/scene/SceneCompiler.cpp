/*
 * Flattens scene data by replacing each `use` with a filled copy of its template. `Expand` lays a
 * plain node over an empty one, while `ExpandUse` fills in the parameters, expands the template
 * and lays the using node over the result; both rely on `Overlay`, which expands added children in
 * turn. Files are parsed once and kept in `_sources`. The first fault ends the compilation.
 */
#include "engine/scene/SceneCompiler.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

// Bounds the nesting of `use`, so that a template that reaches itself, directly or through others,
// ends in an error instead of endless recursion.
constexpr int MaxTemplateDepth = 24;

bool IsComponent(const Value& item) {
    return std::isupper(static_cast<unsigned char>(item.Key()[0])) != 0;
}

// The parameter must be the whole text: `$icon` is one, but `$5` and `a$icon` are plain text.
bool IsParameter(const Value& value) {
    return value.IsText() && value.AsText().size() > 1 && value.AsText()[0] == '$' && std::isalpha(value.AsText()[1]);
}

Value EmptyLike(const Value& value) {
    Value empty = value.IsList() ? Value::List() : Value::Map();
    empty.SetOrigin(value);
    return empty;
}

Value Substitute(const Value& value, const Value& parameters) {
    if (IsParameter(value)) {
        const Value* given = parameters.Find(value.AsText().substr(1));
        if (!given) value.Fail("unknown parameter " + value.AsText());
        return *given;
    }
    if (!value.IsList() && !value.IsMap()) return value;
    Value result = EmptyLike(value);
    for (const Value& item : value.Items()) {
        Value replaced = Substitute(item, parameters);
        // Only a null that came from a parameter is dropped. A null written out stays, because
        // `Overlay` takes it as an order to remove the key.
        if (replaced.IsNull() && IsParameter(item)) continue;
        value.IsMap() ? result.Set(item.Key(), std::move(replaced)) : result.Add(std::move(replaced));
    }
    return result;
}

/// A template's node with its parameters filled in from the node that uses it.
Value Fill(Value source, const Value& user) {
    Value parameters = source["params"];
    for (const Value& item : user.Items())
        if (parameters.Find(item.Key())) parameters.Set(item.Key(), item);
    source.Erase("params");
    return Substitute(source, parameters);
}

/// The nearest node below `node` that passes `test`.
template <class Test>
Value* FindBelow(Value& node, Test test) {
    std::vector<Value*> queue{&node};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (i > 0 && test(*queue[i])) return queue[i];
        if (Value* children = queue[i]->Find("children"))
            for (Value& child : children->Items()) queue.push_back(&child);
    }
    return nullptr;
}

// Each name in the path means the nearest such node below the previous one. There is no second try
// with a farther node if the rest is not found under it.
Value& FindOverridden(Value& root, const Value& changes) {
    Value* node = &root;
    std::istringstream path(changes.Key());
    for (std::string name; std::getline(path, name, '/');) {
        node = FindBelow(*node, [&](const Value& other) { return other["name"].ToText() == name; });
        if (!node) changes.Fail("the template has no such node");
    }
    return *node;
}

void MergeFields(Value& node, const Value& item) {
    Value* fields = node.Find(item.Key());
    if (!fields) fields = &node.Set(item.Key(), Value::Map());
    fields->SetOrigin(item);
    // The short form changes the anchor alone: `rect: top` over `{anchor: fill, margin: 8}` gives
    // `{anchor: top, margin: 8}`.
    if (item.IsText() && item.Key() == "rect") {
        fields->Set("anchor", item);
    } else if (!item.IsMap() && !item.IsNull()) {
        item.Fail("a map of fields is expected");
    }
    for (const Value& field : item.Items()) fields->Set(field.Key(), field);
}

}  // namespace

Value SceneCompiler::Compile(const std::string& path) {
    return CompileRoots(Source(path, {}));
}

Value SceneCompiler::CompileText(const std::string& yaml, const std::string& fileName) {
    return CompileRoots(Value::FromYaml(yaml, fileName));
}

std::vector<std::string> SceneCompiler::PathsRead() const {
    std::vector<std::string> paths;
    for (const auto& [path, source] : _sources) paths.push_back(path);
    return paths;
}

// `user` is the value blamed when the file is missing. The reference returned stays valid while
// nested templates add more sources, because a `std::map` does not move its entries.
const Value& SceneCompiler::Source(const std::string& path, const Value& user) {
    if (const auto known = _sources.find(path); known != _sources.end()) return known->second;
    const std::ifstream file(_assets / (path + ".yaml"));
    if (!file) user.Fail("there is no file " + path + ".yaml");
    std::ostringstream text;
    text << file.rdbuf();
    return _sources[path] = Value::FromYaml(text.str(), "assets/" + path + ".yaml");
}

Value SceneCompiler::CompileRoots(const Value& source) {
    if (!source.IsList()) return Value::List({Expand(Fill(source, {}), 0)});
    Value roots = EmptyLike(source);
    for (const Value& node : source.Items()) roots.Add(Expand(node, 0));
    return roots;
}

Value SceneCompiler::Expand(const Value& node, int depth) {
    if (!node.IsMap()) node.Fail("a node is expected");
    if (node.Find("use")) return ExpandUse(node, depth + 1);
    // Going through `Overlay` even without a template gives plain nodes the same form, so `rect:
    // fill` becomes the map that the builder expects.
    Value result = EmptyLike(node);
    Overlay(result, node, depth);
    return result;
}

Value SceneCompiler::ExpandUse(const Value& node, int depth) {
    if (depth > MaxTemplateDepth) node.Fail("the template uses itself");
    const Value& source = Source(node["use"].AsText(), node["use"]);
    Value result = Expand(Fill(source, node), depth);
    Value changes = node;
    // `use` and the parameters have done their work and must not end up as keys of the node.
    changes.Erase("use");
    for (const Value& parameter : source["params"].Items()) changes.Erase(parameter.Key());
    Overlay(result, changes, depth);
    return result;
}

void SceneCompiler::Overlay(Value& node, const Value& changes, int depth) {
    for (const Value& item : changes.Items()) {
        if (item.Key() == "children" || item.Key() == "override") continue;
        if (item.IsNull() && node.Find(item.Key())) {
            node.Erase(item.Key());
        } else if (IsComponent(item) || item.Key() == "rect") {
            MergeFields(node, item);
        } else {
            node.Set(item.Key(), item);
        }
    }
    // Overrides come before the new children, so their names are looked up among the template's
    // nodes only.
    for (const Value& inner : changes["override"].Items()) Overlay(FindOverridden(node, inner), inner, depth);

    // Without new children the slot stays open, so a template that uses another can pass its slot
    // on to its own user.
    if (changes["children"].Size() == 0) return;
    Value* slot = FindBelow(node, [](const Value& other) { return other.Find("slot") != nullptr; });
    Value& parent = slot ? *slot : node;
    parent.Erase("slot");  // A filled slot is closed, so that it does not catch the children of an outer template.
    Value& children = parent.Find("children") ? *parent.Find("children") : parent.Set("children", Value::List());
    for (const Value& child : changes["children"].Items()) children.Add(Expand(child, depth));
}

}  // namespace Engine
