/*
 * Turns XML property lists into Value trees and back. Reading parses the text with tinyxml2 and
 * descends from the first element inside plist, choosing a kind by element name; writing descends
 * by kind and pushes elements into a printer. A null or an object has no element of its own: it is
 * written as an empty string and reads back as an empty text.
 */
#include "engine/core/PropertyList.h"

#include <tinyxml2.h>

#include "engine/core/Format.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLPrinter;

std::string_view textOf(const XMLElement& element) {
    // GetText gives null for an element without text, and a string_view must not be built from
    // null. The view points into the document, so it has to be copied before the document goes.
    return element.GetText() ? element.GetText() : "";
}

Value read(const XMLElement& element) {
    const std::string_view name = element.Name();
    if (name == "dict") {
        Dictionary dictionary;
        // A key takes the element right after it. One followed by another key has no value and is
        // left out; a repeated key keeps its first place and its last value.
        for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
            const XMLElement* value = key->NextSiblingElement();
            if (value && value->Name() != std::string_view("key")) dictionary.set(textOf(*key), read(*value));
        }
        return dictionary;
    }
    if (name == "array") {
        Array array;
        for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            array.push_back(read(*child));
        }
        return array;
    }
    if (name == "integer") return parseInteger(textOf(element));
    if (name == "real") return parseReal(textOf(element));
    if (name == "true" || name == "false") return name == "true";
    return textOf(element);
}

void writeLeaf(XMLPrinter& printer, const char* name, const std::string& text) {
    // The reader drops plain text that is nothing but white space.
    const bool blank = text.find_first_not_of(" \t\r\n") == text.npos;
    printer.OpenElement(name);
    // Blank text goes out as CDATA, which preserves it; it cannot contain the "]]>" that would end
    // the section early.
    if (!text.empty()) printer.PushText(text.c_str(), blank);
    printer.CloseElement();
}

void write(XMLPrinter& printer, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return writeLeaf(printer, value.asBool() ? "true" : "false", "");
        case Value::Kind::Integer: return writeLeaf(printer, "integer", value.asString());
        case Value::Kind::Real: return writeLeaf(printer, "real", value.asString());
        case Value::Kind::Array:
            printer.OpenElement("array");
            for (const Value& element : value.asArray()) write(printer, element);
            return printer.CloseElement();
        case Value::Kind::Dictionary:
            printer.OpenElement("dict");
            for (const auto& [key, entry] : value.asDictionary()) {
                writeLeaf(printer, "key", key);
                write(printer, entry);
            }
            return printer.CloseElement();
        default: return writeLeaf(printer, "string", value.asString());
    }
}

}  // namespace

Value parsePropertyList(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return {};
    const XMLElement* list = document.FirstChildElement("plist");
    const XMLElement* root = list ? list->FirstChildElement() : nullptr;
    return root ? read(*root) : Value();
}

std::string toPropertyList(const Value& root) {
    XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    write(printer, root);
    printer.CloseElement();
    // The printer owns this buffer; the returned string is a copy made before the printer goes.
    return printer.CStr();
}

}  // namespace engine
