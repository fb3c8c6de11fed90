#include "metadata/xmp_reader.h"

#include <expat.h>

#include <charconv>
#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "common/text_helpers.h"

namespace {

// Between a namespace and a local name in the names expat reports: no URI holds a space.
constexpr char kNameSeparator = ' ';

constexpr std::string_view kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kXmlLanguage = "http://www.w3.org/XML/1998/namespace lang";
constexpr std::string_view kDublinCore = "http://purl.org/dc/elements/1.1/";
constexpr std::string_view kPhotoshop = "http://ns.adobe.com/photoshop/1.0/";
constexpr std::string_view kIptcCore = "http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/";
constexpr std::string_view kXmpBasic = "http://ns.adobe.com/xap/1.0/";
constexpr std::string_view kXmpNote = "http://ns.adobe.com/xmp/note/";

struct Item {
    std::string text;
    std::string language;
};

using Store = void (*)(XmpReading& reading, std::span<const Item> items);

struct Property {
    std::string_view space;
    std::string_view name;
    Store store;
};

// The item of a language alternative to show: "x-default", else the first. A single value
// or the first of a list is the first item as well.
const Item& ChosenItem(std::span<const Item> items) {
    for (const Item& item : items) {
        if (LowerCase(item.language) == "x-default") return item;
    }
    return items.front();
}

template <auto Field>
void StoreText(XmpReading& reading, std::span<const Item> items) {
    std::string& field = reading.values.*Field;
    if (field.empty()) field = ChosenItem(items).text;
}

template <auto Field>
void StoreList(XmpReading& reading, std::span<const Item> items) {
    std::vector<std::string>& field = reading.values.*Field;
    if (!field.empty()) return;
    for (const Item& item : items) {
        if (!item.text.empty()) field.push_back(item.text);
    }
}

// A number from -1 (rejected) to 5 stars; anything else is no rating.
void StoreRating(XmpReading& reading, std::span<const Item> items) {
    if (reading.values.Rating) return;
    const std::string_view text = TrimSpaces(ChosenItem(items).text);
    double rating = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rating);
    if (error != std::errc{} || end != text.data() + text.size()) return;
    if (rating >= -1 && rating <= 5) reading.values.Rating = rating;
}

void StoreExtendedGuid(XmpReading& reading, std::span<const Item> items) {
    if (reading.extendedGuid.empty()) reading.extendedGuid = TrimSpaces(ChosenItem(items).text);
}

using DV = DescriptiveValues;

constexpr Property kProperties[] = {
    {kDublinCore, "title", StoreText<&DV::Title>},
    {kDublinCore, "description", StoreText<&DV::Caption>},
    {kDublinCore, "subject", StoreList<&DV::Keywords>},
    {kDublinCore, "creator", StoreList<&DV::Creators>},
    {kDublinCore, "rights", StoreText<&DV::Rights>},
    {kPhotoshop, "Headline", StoreText<&DV::Headline>},
    {kPhotoshop, "City", StoreText<&DV::City>},
    {kPhotoshop, "State", StoreText<&DV::State>},
    {kPhotoshop, "Country", StoreText<&DV::Country>},
    {kIptcCore, "Location", StoreText<&DV::Location>},
    {kXmpBasic, "Rating", StoreRating},
    {kXmpBasic, "Label", StoreText<&DV::Label>},
    {kXmpNote, "HasExtendedXMP", StoreExtendedGuid},
};

// Old writers spell some names with a capital letter ("dc:Creator"): the local name's letter
// case is ignored, as the EXIF tools do.
bool IsName(std::string_view name, std::string_view space, std::string_view local) {
    return name.size() == space.size() + 1 + local.size() && name.starts_with(space) &&
           name[space.size()] == kNameSeparator &&
           LowerCase(name.substr(space.size() + 1)) == LowerCase(local);
}

const Property* PropertyNamed(std::string_view name) {
    for (const Property& property : kProperties) {
        if (IsName(name, property.space, property.name)) return &property;
    }
    return nullptr;
}

std::string LanguageOf(const XML_Char** attributes) {
    for (; attributes[0] != nullptr; attributes += 2) {
        if (std::string_view(attributes[0]) == kXmlLanguage) return attributes[1];
    }
    return {};
}

// Where the parse is. Depths count elements from the root element, 1.
struct Parse {
    XML_Parser parser = nullptr;
    XmpReading reading;
    int depth = 0;
    int rdfDepth = 0;  // of the rdf:RDF element being read; 0 outside it
    const Property* property = nullptr;
    int propertyDepth = 0;
    std::vector<Item> items;
    bool collecting = false;  // the character data is a value's text
    Item item;
    bool refused = false;
    bool rootEnded = false;

    void StartCollecting(const XML_Char** attributes) {
        collecting = true;
        item = {{}, LanguageOf(attributes)};
    }
    void StoreProperty() {
        if (!items.empty()) property->store(reading, items);
        property = nullptr;
        items.clear();
    }
};

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    Parse& parse = *static_cast<Parse*>(data);
    const int depth = ++parse.depth;
    if (parse.rdfDepth == 0) {
        if (IsName(name, kRdf, "RDF")) parse.rdfDepth = depth;
        return;
    }
    if (depth == parse.rdfDepth + 1) {
        // A description's simple properties may stand in its attributes.
        for (; attributes[0] != nullptr; attributes += 2) {
            const Property* property = PropertyNamed(attributes[0]);
            if (property == nullptr || *attributes[1] == '\0') continue;
            const Item item{attributes[1], {}};
            property->store(parse.reading, std::span(&item, 1));
        }
        return;
    }
    if (depth == parse.rdfDepth + 2) {
        parse.property = PropertyNamed(name);
        parse.propertyDepth = depth;
        if (parse.property != nullptr) parse.StartCollecting(attributes);
        return;
    }
    if (parse.property == nullptr) return;
    // A property's value is its text, or the items of its rdf:Alt, rdf:Bag or rdf:Seq.
    if (depth == parse.propertyDepth + 2 && IsName(name, kRdf, "li")) {
        parse.StartCollecting(attributes);
    } else {
        parse.collecting = false;
    }
}

void XMLCALL EndElement(void* data, const XML_Char* /*name*/) {
    Parse& parse = *static_cast<Parse*>(data);
    const int depth = parse.depth--;
    if (parse.property != nullptr) {
        if (depth == parse.propertyDepth + 2 && parse.collecting) {
            parse.collecting = false;
            if (!parse.item.text.empty()) parse.items.push_back(std::move(parse.item));
        } else if (depth == parse.propertyDepth) {
            if (parse.collecting && !parse.item.text.empty()) {
                parse.items.push_back(std::move(parse.item));
            }
            parse.collecting = false;
            parse.StoreProperty();
        }
    }
    if (depth == parse.rdfDepth) parse.rdfDepth = 0;
    if (depth == 1) {
        parse.rootEnded = true;
        XML_StopParser(parse.parser, XML_FALSE);
    }
}

void XMLCALL CharacterData(void* data, const XML_Char* text, int length) {
    Parse& parse = *static_cast<Parse*>(data);
    if (parse.collecting) parse.item.text.append(text, static_cast<std::size_t>(length));
}

// A document type declaration could declare entities: the packet is refused at its start.
void XMLCALL StartDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Parse& parse = *static_cast<Parse*>(data);
    parse.refused = true;
    XML_StopParser(parse.parser, XML_FALSE);
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::optional<XmpReading> ReadXmpPacket(std::string_view packet) {
    if (packet.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(
        XML_ParserCreateNS(nullptr, kNameSeparator));
    if (!parser) return std::nullopt;
    Parse parse;
    parse.parser = parser.get();
    XML_SetUserData(parser.get(), &parse);
    XML_SetElementHandler(parser.get(), StartElement, EndElement);
    XML_SetCharacterDataHandler(parser.get(), CharacterData);
    XML_SetStartDoctypeDeclHandler(parser.get(), StartDoctype);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    const XML_Status status =
        XML_Parse(parser.get(), packet.data(), static_cast<int>(packet.size()), XML_TRUE);
    if (parse.refused) return std::nullopt;
    // The parse is stopped once the root element has ended.
    const bool complete = status == XML_STATUS_OK ||
                          (parse.rootEnded && XML_GetErrorCode(parser.get()) == XML_ERROR_ABORTED);
    if (!complete) return std::nullopt;
    return std::move(parse.reading);
}
