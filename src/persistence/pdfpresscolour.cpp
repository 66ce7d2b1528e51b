/*
 * Makes the PDF that Qt wrote into a press-ready PDF/X-4 file with qpdf and LittleCMS, and
 * separately adds printer's marks. makePdfX builds a Press from the output profile; a profile that
 * cannot be used throws before anything is changed. It then rewrites the colour operators of every
 * page, form and tiling pattern, turning RGB into CMYK where a palette swatch, black or an
 * all-CMYK conversion calls for it. After that it converts RGB pictures and gradients in all-CMYK
 * mode, tags any DeviceRGB left as ICC sRGB, adds subset tags to fonts, and writes the output
 * intent, Info and XMP metadata. Press owns the LittleCMS handles, and ContentRewriter tracks each
 * paint's colour space and overprint per q/Q level.
 */
#include "pdfpresscolour.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUuid>

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <lcms2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Handle = QPDFObjectHandle;

QString tr(const char *p_Text)
{
    // The strings are looked up in the PdfFinisher translation context.
    return QCoreApplication::translate("PdfFinisher", p_Text);
}

std::runtime_error failure(const QString &p_Text)
{
    // Errors travel as std::runtime_error, with the text in the local 8-bit encoding.
    return std::runtime_error(p_Text.toLocal8Bit().toStdString());
}

std::string stdString(const QByteArray &p_Bytes)
{
    return std::string(p_Bytes.constData(), static_cast<size_t>(p_Bytes.size()));
}

std::string number(double p_Value)
{
    // At most four decimals with trailing zeros trimmed, so 0.25 is written as 0.25 and not
    // 0.2500.
    return Handle::newReal(p_Value, 4, true).unparse();
}

// The output profile and, for the all-CMYK file, the way into it from sRGB.
class Press
{
public:
    // The constructor throws std::runtime_error with a translated reason whenever the profile
    // cannot serve as a printer's CMYK output.
    explicit Press(const PdfFinisher::PressColour &p_Colour)
        : m_Colour(p_Colour)
    {
        const QByteArray &icc = p_Colour.m_OutputProfile;
        m_Profile
            = cmsOpenProfileFromMem(icc.constData(), static_cast<cmsUInt32Number>(icc.size()));
        if (!m_Profile)
            throw failure(tr("the output profile is not an ICC profile"));
        // Only an output-class profile whose data space is CMYK is accepted.
        if (cmsGetDeviceClass(m_Profile) != cmsSigOutputClass
            || cmsGetColorSpace(m_Profile) != cmsSigCmykData)
            throw failure(tr("the output profile is not a printer's CMYK profile"));
        char text[256] = {};
        // Passing one byte less than the buffer keeps the zeroed last byte as the terminator.
        cmsGetProfileInfoASCII(m_Profile, cmsInfoDescription, "en", "US", text, sizeof text - 1);
        // This text becomes the output intent's condition identifier, so an empty description
        // falls back to "CMYK".
        m_Description = text[0] ? std::string(text) : std::string("CMYK");
        // Transforms are made only in all-CMYK mode, and allCmyk() reports exactly whether
        // m_Colours exists.
        if (p_Colour.m_AllCmyk) {
            m_Srgb = cmsCreate_sRGBProfile();
            // Flat colours take doubles from 0 to 1 and come out as LittleCMS's 0 to 100 CMYK
            // doubles, which ink() rescales.
            m_Colours
                = cmsCreateTransform(m_Srgb, TYPE_RGB_DBL, m_Profile, TYPE_CMYK_DBL,
                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
            // Pictures use the perceptual intent on 8-bit samples, so whole images keep their
            // gradation rather than clipping.
            m_Pictures = cmsCreateTransform(m_Srgb, TYPE_RGB_8, m_Profile, TYPE_CMYK_8,
                                            INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION);
            if (!m_Colours || !m_Pictures)
                throw failure(tr("the output profile cannot convert colours"));
        }
    }
    ~Press()
    {
        if (m_Pictures)
            cmsDeleteTransform(m_Pictures);
        if (m_Colours)
            cmsDeleteTransform(m_Colours);
        if (m_Srgb)
            cmsCloseProfile(m_Srgb);
        // m_Profile is never null once construction has finished.
        cmsCloseProfile(m_Profile);
    }
    Press(const Press &) = delete;
    Press &operator=(const Press &) = delete;

    const std::string &description() const { return m_Description; }
    bool allCmyk() const { return m_Colours != nullptr; }

    // What the file says for an sRGB colour (0 to 1 each): inks, or nothing to keep it in sRGB.
    struct Ink
    {
        bool m_Cmyk = false;
        double m_Values[4] = {};
        bool m_Overprint = false;
    };
    Ink ink(const double p_Rgb[3], bool p_Text) const
    {
        Ink result;
        // Scales 0..1 to 0..255 with clamping; 0.5 gives 128.
        const auto eight = [](double p_Value) { return qBound(0, qRound(p_Value * 255), 255); };
        const QRgb rgb = qRgb(eight(p_Rgb[0]), eight(p_Rgb[1]), eight(p_Rgb[2]));
        // Swatches match on exact 8-bit RGB, the first match wins, and its inks are clamped to
        // 0..1.
        for (const PdfFinisher::CmykSwatch &swatch : m_Colour.m_Palette) {
            if (qRed(swatch.m_Rgb) == qRed(rgb) && qGreen(swatch.m_Rgb) == qGreen(rgb)
                && qBlue(swatch.m_Rgb) == qBlue(rgb)) {
                result.m_Cmyk = true;
                for (int i = 0; i < 4; ++i)
                    result.m_Values[i] = qBound(0.0, swatch.m_Cmyk[static_cast<size_t>(i)], 1.0);
                return result;
            }
        }
        // The largest channel decides, so a colour counts as near black only when every channel is
        // at or below m_NearBlack.
        const double darkest = std::max({ p_Rgb[0], p_Rgb[1], p_Rgb[2] });
        // With m_NearBlack at 0.1, text in (0.08, 0.05, 0.09) becomes 100% K overprinting. A path
        // in the same colour does not, because only exact 0,0,0 qualifies outside text.
        if (rgb == qRgb(0, 0, 0) || (p_Text && darkest <= m_Colour.m_NearBlack)) {
            result.m_Cmyk = true;
            result.m_Values[3] = 1;
            result.m_Overprint = true;
            return result;
        }
        // Without the all-CMYK transform, m_Cmyk stays false and the colour is kept in RGB.
        if (m_Colours) {
            double cmyk[4] = {};
            cmsDoTransform(m_Colours, p_Rgb, cmyk, 1);
            result.m_Cmyk = true;
            for (int i = 0; i < 4; ++i)
                result.m_Values[i] = qBound(0.0, std::round(cmyk[i] * 10) / 1000, 1.0);
        }
        return result;
    }
    // p_Pixels RGB samples, 8 bits each, into CMYK ones.
    std::string cmykPicture(const unsigned char *p_Rgb, size_t p_Pixels) const
    {
        // Four output bytes per pixel; the caller must supply at least three input bytes per
        // pixel.
        std::string cmyk(p_Pixels * 4, '\0');
        cmsDoTransform(m_Pictures, p_Rgb, &cmyk[0], static_cast<cmsUInt32Number>(p_Pixels));
        return cmyk;
    }

private:
    const PdfFinisher::PressColour &m_Colour;
    cmsHPROFILE m_Profile = nullptr;
    cmsHPROFILE m_Srgb = nullptr;
    cmsHTRANSFORM m_Colours = nullptr;
    cmsHTRANSFORM m_Pictures = nullptr;
    std::string m_Description;
};

std::vector<QPDFTokenizer::Token> tokenize(const std::string &p_Content)
{
    // allowEOF makes the end of the stream an eof token instead of an error.
    auto input = std::make_shared<BufferInputSource>("content", p_Content);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    std::vector<QPDFTokenizer::Token> tokens;
    for (;;) {
        QPDFTokenizer::Token token = tokenizer.readToken(input, "content", true);
        if (token.getType() == QPDFTokenizer::tt_eof)
            break;
        const bool image = token.getType() == QPDFTokenizer::tt_word && token.getValue() == "ID";
        tokens.push_back(token);
        // The binary data after ID is read as one token up to EI, so image bytes are never
        // tokenized as operators.
        if (image)
            tokenizer.expectInlineImage(input);
    }
    return tokens;
}

bool isOperator(const QPDFTokenizer::Token &p_Token)
{
    // Operators are bare words; names, numbers, strings and arrays are all operands.
    return p_Token.getType() == QPDFTokenizer::tt_word;
}

// Whether the fill colour set before p_From paints text first, rather than a path or picture.
bool paintsText(const std::vector<QPDFTokenizer::Token> &p_Tokens, size_t p_From)
{
    static const std::set<std::string> text { "Tj", "TJ", "'", "\"" };
    static const std::set<std::string> other { "f",  "F", "f*",  "B",  "B*", "b", "b*", "sh", "Do",
                                               "EI", "Q", "scn", "sc", "rg", "g", "k",  "cs" };
    // Only the fill operators are listed, so stroking operators such as S are skipped and looking
    // goes on past them. Another colour, a restore (Q), a painted path, shading, XObject or inline
    // image ends the search as not text. The search gives up after 20000 tokens.
    for (size_t i = p_From; i < p_Tokens.size() && i < p_From + 20000; ++i) {
        if (!isOperator(p_Tokens[i]))
            continue;
        if (text.count(p_Tokens[i].getValue()))
            return true;
        if (other.count(p_Tokens[i].getValue()))
            return false;
    }
    return false;
}

// The names the four overprint states have in every resource dictionary we touch: fill and
// stroke each knocking out (0) or overprinting (1).
std::string overprintName(bool p_Fill, bool p_Stroke)
{
    // A fill that overprints and a stroke that knocks out gives "/PXop10".
    return std::string("/PXop") + (p_Fill ? "1" : "0") + (p_Stroke ? "1" : "0");
}

// Copies one content stream token by token, using each token's raw value, and rewrites only colour
// and colour-space operators. A stack of State mirrors q/Q so the spaces and overprint it tracks
// match the viewer's graphics state.
class ContentRewriter
{
public:
    ContentRewriter(const Press &p_Press, std::set<std::string> p_RgbNames)
        : m_Press(p_Press)
        , m_RgbNames(std::move(p_RgbNames))
    {
        // DeviceRGB counts as RGB besides the resource names that map to it.
        m_RgbNames.insert("/DeviceRGB");
    }

    std::string rewrite(const std::string &p_Content)
    {
        const std::vector<QPDFTokenizer::Token> tokens = tokenize(p_Content);
        std::vector<const QPDFTokenizer::Token *> operands;
        std::vector<State> stack { State() };
        for (size_t i = 0; i < tokens.size(); ++i) {
            const QPDFTokenizer::Token &token = tokens[i];
            if (!isOperator(token)) {
                operands.push_back(&token);
                continue;
            }
            State &state = stack.back();
            const std::string &op = token.getValue();
            // Stroking colour operators are the upper-case forms (RG, SC, SCN, CS, G, K); the
            // upper-case inline image operators are not stroking.
            const bool stroke = !op.empty() && std::isupper(static_cast<unsigned char>(op[0]))
                && op != "EI" && op != "ID" && op != "BI";
            Paint &paint = stroke ? state.m_Stroke : state.m_Fill;
            if (op == "q") {
                // Copies the current state, so after Q both paints' spaces and overprint are back
                // to what a viewer restores too, and no extra gs is needed.
                stack.push_back(state);
            } else if (op == "Q") {
                // An unbalanced Q is ignored so the base state is never popped.
                if (stack.size() > 1)
                    stack.pop_back();
            } else if ((op == "cs" || op == "CS") && operands.size() == 1) {
                paint.m_Declared = operands[0]->getValue();
                paint.m_Actual = paint.m_Declared;
            } else if (op == "rg" || op == "RG" || op == "scn" || op == "SCN" || op == "sc"
                       || op == "SC") {
                // Only three numeric operands in an RGB space are rewritten; a pattern name or any
                // other count falls through and is copied unchanged.
                const bool rgbSpace
                    = op == "rg" || op == "RG" || m_RgbNames.count(paint.m_Declared);
                double rgb[3];
                if (rgbSpace && numbers(operands, rgb)) {
                    // The text look-ahead is made only for fills, since a stroke colour never
                    // paints text.
                    setRgb(state, stroke, op, operands, rgb, !stroke && paintsText(tokens, i + 1));
                    operands.clear();
                    // setRgb has already written the operands and an operator, so the plain copy
                    // below is skipped.
                    continue;
                }
                // A colour left as it was knocks out, so an earlier overprinting black does not
                // carry over to it.
                overprint(state, stroke, false);
            } else if (op == "g" || op == "G" || op == "k" || op == "K") {
                // Gray and CMYK operators set their device space themselves; recording it keeps a
                // later sc/scn from being taken as RGB.
                paint.m_Declared = op == "g" || op == "G" ? "/DeviceGray" : "/DeviceCMYK";
                paint.m_Actual = paint.m_Declared;
                overprint(state, stroke, false);
            }
            for (const QPDFTokenizer::Token *operand : operands)
                write(operand->getRawValue());
            operands.clear();
            write(token.getRawValue());
            m_Out += '\n';
        }
        // Operands with no operator after them at the end are kept as they were.
        for (const QPDFTokenizer::Token *operand : operands)
            write(operand->getRawValue());
        return m_Out;
    }

private:
    struct Paint
    {
        // Both spaces start as DeviceGray, the initial colour space of every PDF graphics state.
        std::string m_Declared = "/DeviceGray"; // the space the content set
        std::string m_Actual = "/DeviceGray"; // the space the rewritten content is in
        bool m_Overprint = false;
    };
    struct State
    {
        Paint m_Fill;
        Paint m_Stroke;
    };

    static bool numbers(const std::vector<const QPDFTokenizer::Token *> &p_Operands, double *p_Rgb)
    {
        if (p_Operands.size() != 3)
            return false;
        for (size_t i = 0; i < 3; ++i) {
            const auto type = p_Operands[i]->getType();
            if (type != QPDFTokenizer::tt_integer && type != QPDFTokenizer::tt_real)
                return false;
            // Values outside 0..1 are clamped, so 1.2 is read as 1.
            p_Rgb[i] = qBound(0.0, std::atof(p_Operands[i]->getValue().c_str()), 1.0);
        }
        return true;
    }

    void write(const std::string &p_Token)
    {
        // Tokens are separated by one space, except at the start of a line.
        if (!m_Out.empty() && m_Out.back() != '\n')
            m_Out += ' ';
        m_Out += p_Token;
    }

    void overprint(State &p_State, bool p_Stroke, bool p_On)
    {
        Paint &paint = p_Stroke ? p_State.m_Stroke : p_State.m_Fill;
        // A gs is written only when the state changes. The name encodes both paints after the
        // change, and prepareResources must have added that name to this stream's resources.
        if (paint.m_Overprint == p_On)
            return;
        paint.m_Overprint = p_On;
        write(overprintName(p_State.m_Fill.m_Overprint, p_State.m_Stroke.m_Overprint));
        write("gs");
        m_Out += '\n';
    }

    void setRgb(State &p_State, bool p_Stroke, const std::string &p_Op,
                const std::vector<const QPDFTokenizer::Token *> &p_Operands, const double p_Rgb[3],
                bool p_Text)
    {
        Paint &paint = p_Stroke ? p_State.m_Stroke : p_State.m_Fill;
        const Press::Ink ink = m_Press.ink(p_Rgb, p_Text);
        overprint(p_State, p_Stroke, ink.m_Overprint);
        if (ink.m_Cmyk) {
            for (const double value : ink.m_Values)
                write(number(value));
            write(p_Stroke ? "K" : "k");
            paint.m_Actual = "/DeviceCMYK";
        } else {
            // m_Actual differs from m_Declared after an earlier colour became k/K. For example
            // "/CS0 cs 0 0 0 scn 0.2 0.4 0.6 scn" turns black into "0 0 0 1 k", so the next colour
            // kept in RGB needs "/CS0 cs" again. rg and RG set DeviceRGB themselves, so they need
            // no cs.
            if (p_Op != "rg" && p_Op != "RG" && paint.m_Actual != paint.m_Declared) {
                write(paint.m_Declared);
                write(p_Stroke ? "CS" : "cs");
            }
            for (const QPDFTokenizer::Token *operand : p_Operands)
                write(operand->getRawValue());
            write(p_Op);
            paint.m_Actual = p_Op == "rg" || p_Op == "RG" ? "/DeviceRGB" : paint.m_Declared;
        }
        m_Out += '\n';
    }

    const Press &m_Press;
    std::set<std::string> m_RgbNames;
    std::string m_Out;
};

// The resource dictionary's names for RGB, and the overprint states added to it.
std::set<std::string> prepareResources(QPDF &p_Pdf, Handle p_Resources)
{
    // Only names bound directly to /DeviceRGB are collected; array spaces such as ICCBased are
    // left alone.
    std::set<std::string> rgb;
    Handle spaces = p_Resources.getKey("/ColorSpace");
    if (spaces.isDictionary()) {
        for (const std::string &key : spaces.getKeys()) {
            Handle space = spaces.getKey(key);
            if (space.isNameAndEquals("/DeviceRGB"))
                rgb.insert(key);
        }
    }
    Handle states = p_Resources.getKey("/ExtGState");
    if (!states.isDictionary()) {
        states = Handle::newDictionary();
        p_Resources.replaceKey("/ExtGState", states);
    }
    for (const bool fill : { false, true }) {
        for (const bool stroke : { false, true }) {
            Handle state = Handle::newDictionary();
            state.replaceKey("/Type", Handle::newName("/ExtGState"));
            // /op and /OP choose overprint for fill and stroke. An /OPM of 1 makes zero CMYK
            // components leave the inks underneath untouched, which is why black text overprints
            // without erasing the background.
            state.replaceKey("/op", Handle::newBool(fill));
            state.replaceKey("/OP", Handle::newBool(stroke));
            state.replaceKey("/OPM", Handle::newInteger(1));
            // Each call adds four new indirect objects under fixed names, replacing any earlier
            // entries with those names.
            states.replaceKey(overprintName(fill, stroke), p_Pdf.makeIndirectObject(state));
        }
    }
    return rgb;
}

void rewritePages(QPDF &p_Pdf, const Press &p_Press)
{
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(p_Pdf).getAllPages()) {
        Handle resources = page.getAttribute("/Resources", true);
        ContentRewriter rewriter(p_Press, prepareResources(p_Pdf, resources));
        Pl_Buffer buffer("content");
        // All of a page's content streams are joined and replaced by a single new stream.
        page.pipeContents(&buffer);
        std::unique_ptr<Buffer> data(buffer.getBuffer());
        const std::string content(reinterpret_cast<const char *>(data->getBuffer()),
                                  data->getSize());
        page.getObjectHandle().replaceKey("/Contents",
                                          Handle::newStream(&p_Pdf, rewriter.rewrite(content)));
    }
    // Patterns and forms draw with their own content.
    for (Handle object : p_Pdf.getAllObjects()) {
        if (!object.isStream())
            continue;
        Handle dict = object.getDict();
        const bool form = dict.getKey("/Subtype").isNameAndEquals("/Form");
        const bool tiling = dict.getKey("/PatternType").isInteger()
            && dict.getKey("/PatternType").getIntValue() == 1;
        if (!form && !tiling)
            continue;
        Handle resources = dict.getKey("/Resources");
        if (!resources.isDictionary()) {
            resources = Handle::newDictionary();
            dict.replaceKey("/Resources", resources);
        }
        ContentRewriter rewriter(p_Press, prepareResources(p_Pdf, resources));
        // The decoded data is stored back without filters, because replaceStreamData is given null
        // filter and parameters.
        const std::shared_ptr<Buffer> data = object.getStreamData(qpdf_dl_generalized);
        const std::string content(reinterpret_cast<const char *>(data->getBuffer()),
                                  data->getSize());
        object.replaceStreamData(rewriter.rewrite(content), Handle::newNull(), Handle::newNull());
    }
}

// An sRGB colour of a gradient's function into the profile's inks.
void convertFunction(Handle p_Function, const Press &p_Press, int p_Depth = 0)
{
    // Stitching functions nest through /Functions; recursion stops below eight levels.
    if (p_Depth > 8 || !p_Function.isDictionary())
        return;
    Handle functions = p_Function.getKey("/Functions");
    if (functions.isArray()) {
        for (int i = 0; i < functions.getArrayNItems(); ++i)
            convertFunction(functions.getArrayItem(i), p_Press, p_Depth + 1);
    }
    for (const char *key : { "/C0", "/C1" }) {
        Handle colour = p_Function.getKey(key);
        if (!colour.isArray() || colour.getArrayNItems() != 3)
            continue;
        double rgb[3];
        for (int i = 0; i < 3; ++i)
            rgb[i]
                = colour.getArrayItem(i).isNumber() ? colour.getArrayItem(i).getNumericValue() : 0;
        // Called only in all-CMYK mode, where ink() always yields CMYK, so /C0 and /C1 grow from
        // three to four components.
        const Press::Ink ink = p_Press.ink(rgb, false);
        std::vector<Handle> cmyk;
        for (const double value : ink.m_Values)
            cmyk.push_back(Handle::newReal(value, 4, true));
        p_Function.replaceKey(key, Handle::newArray(cmyk));
    }
}

// 8-bit RGB pictures and RGB gradients into DeviceCMYK, for the shops that take nothing else.
void convertToCmyk(QPDF &p_Pdf, const Press &p_Press)
{
    for (Handle object : p_Pdf.getAllObjects()) {
        Handle dict = object.isStream() ? object.getDict() : object;
        // Both picture streams and shading dictionaries must say DeviceRGB by name. This runs
        // before tagAllRgb replaces that name with the ICCBased array.
        if (!dict.isDictionary() || !dict.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB"))
            continue;
        if (object.isStream() && dict.getKey("/Subtype").isNameAndEquals("/Image")) {
            Handle bits = dict.getKey("/BitsPerComponent");
            if (!bits.isInteger() || bits.getIntValue() != 8 || !dict.getKey("/Width").isInteger()
                || !dict.getKey("/Height").isInteger())
                continue;
            const long long pixels
                = dict.getKey("/Width").getIntValue() * dict.getKey("/Height").getIntValue();
            std::shared_ptr<Buffer> rgb;
            try {
                // A picture whose filters cannot be fully decoded is left in RGB.
                rgb = object.getStreamData(qpdf_dl_all);
            } catch (const std::exception &) {
                continue;
            }
            if (pixels <= 0 || rgb->getSize() < static_cast<size_t>(pixels) * 3)
                continue;
            object.replaceStreamData(
                p_Press.cmykPicture(rgb->getBuffer(), static_cast<size_t>(pixels)),
                Handle::newNull(), Handle::newNull());
            dict.replaceKey("/ColorSpace", Handle::newName("/DeviceCMYK"));
            // Any /Decode was written for three components and cannot apply to four.
            dict.removeKey("/Decode");
        } else if (dict.getKey("/ShadingType").isInteger()) {
            convertFunction(dict.getKey("/Function"), p_Press);
            // Any dictionary carrying /ShadingType is treated as a gradient, whether it is a
            // stream or not.
            dict.replaceKey("/ColorSpace", Handle::newName("/DeviceCMYK"));
        }
    }
}

// A colour space as written in a dictionary: DeviceRGB itself, or an array with DeviceRGB as its
// base (a pattern's, an indexed picture's), tagged as sRGB.
void tagSpace(Handle p_Holder, const std::string &p_Key, const Handle &p_Srgb)
{
    Handle space = p_Holder.getKey(p_Key);
    if (space.isNameAndEquals("/DeviceRGB")) {
        p_Holder.replaceKey(p_Key, p_Srgb);
    } else if (space.isArray()) {
        // Item 0 is the family name (/Indexed, /Pattern and the like), so only later items can be
        // a base space.
        for (int i = 1; i < space.getArrayNItems(); ++i) {
            if (space.getArrayItem(i).isNameAndEquals("/DeviceRGB"))
                space.setArrayItem(i, p_Srgb);
        }
    }
}

// Every DeviceRGB left says it is sRGB: a gradient's colour space, the colour spaces a resource
// dictionary names, and the blending space of a transparency group.
void tagRgb(Handle p_Object, const Handle &p_Srgb, bool p_CmykGroups, int p_Depth = 0)
{
    if (p_Depth > 32)
        return;
    if (p_Object.isStream())
        p_Object = p_Object.getDict();
    if (p_Object.isArray()) {
        for (int i = 0; i < p_Object.getArrayNItems(); ++i) {
            Handle item = p_Object.getArrayItem(i);
            // Indirect items are skipped because tagAllRgb visits every object itself; each is
            // then handled once, and reference cycles cannot recurse.
            if (!item.isIndirect())
                tagRgb(item, p_Srgb, p_CmykGroups, p_Depth + 1);
        }
        return;
    }
    if (!p_Object.isDictionary())
        return;
    for (const std::string &key : p_Object.getKeys()) {
        Handle value = p_Object.getKey(key);
        if (key == "/ColorSpace" && value.isDictionary()) {
            // A /ColorSpace dictionary is a resource dictionary's named spaces, and each entry is
            // tagged.
            for (const std::string &name : value.getKeys())
                tagSpace(value, name, p_Srgb);
        } else if (key == "/ColorSpace" && !p_Object.getKey("/Subtype").isNameAndEquals("/Image")) {
            // A picture keeps DeviceRGB, which the DefaultRGB of the content drawing it tags:
            // its samples stay exactly what the editor had.
            tagSpace(p_Object, key, p_Srgb);
        } else if (key == "/CS" && p_Object.getKey("/S").isNameAndEquals("/Transparency")
                   && value.isNameAndEquals("/DeviceRGB")) {
            // A transparency group blends in CMYK in all-CMYK mode, and in sRGB otherwise.
            p_Object.replaceKey(key, p_CmykGroups ? Handle::newName("/DeviceCMYK") : p_Srgb);
        } else if (!value.isIndirect()) {
            tagRgb(value, p_Srgb, p_CmykGroups, p_Depth + 1);
        }
    }
}

// LittleCMS's sRGB, the one poppler and Ghostscript show the screen through: a reader then maps
// the file's sRGB onto its own without changing a value.
QByteArray srgbProfile()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    QByteArray icc;
    // The first call only asks for the size; the second writes into the buffer.
    if (srgb && cmsSaveProfileToMem(srgb, nullptr, &size) && size > 0) {
        icc.resize(static_cast<int>(size));
        if (!cmsSaveProfileToMem(srgb, icc.data(), &size))
            icc.clear();
    }
    if (srgb)
        cmsCloseProfile(srgb);
    // If LittleCMS cannot provide its profile, Qt's sRGB profile is embedded instead.
    return icc.isEmpty() ? QColorSpace(QColorSpace::SRgb).iccProfile() : icc;
}

void tagAllRgb(QPDF &p_Pdf, bool p_CmykGroups)
{
    const QByteArray icc = srgbProfile();
    Handle profile = Handle::newStream(&p_Pdf, stdString(icc));
    // An ICCBased stream must state its number of components.
    profile.getDict().replaceKey("/N", Handle::newInteger(3));
    // One indirect array is shared by every tagged space and every DefaultRGB.
    const Handle srgb = p_Pdf.makeIndirectObject(
        Handle::newArray(std::vector<Handle> { Handle::newName("/ICCBased"), profile }));
    for (Handle object : p_Pdf.getAllObjects())
        tagRgb(object, srgb, p_CmykGroups);
    // Whatever still paints in DeviceRGB, as pictures do, is sRGB.
    const auto setDefault = [&srgb](Handle p_Resources) {
        Handle spaces = p_Resources.getKey("/ColorSpace");
        if (!spaces.isDictionary()) {
            spaces = Handle::newDictionary();
            p_Resources.replaceKey("/ColorSpace", spaces);
        }
        spaces.replaceKey("/DefaultRGB", srgb);
    };
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(p_Pdf).getAllPages())
        setDefault(page.getAttribute("/Resources", true));
    for (Handle object : p_Pdf.getAllObjects()) {
        if (object.isStream() && object.getDict().getKey("/Resources").isDictionary()
            && (object.getDict().getKey("/Subtype").isNameAndEquals("/Form")
                || object.getDict().hasKey("/PatternType")))
            setDefault(object.getDict().getKey("/Resources"));
    }
}

// ISO 32000 wants a subset's name to begin with six capitals and a plus; tools that merge files
// tell subsets of one font apart by them. The tag follows from the subset, so it is the same
// every time the same glyphs are embedded.
void tagFontSubsets(QPDF &p_Pdf)
{
    // The stored name keeps its leading slash, so "/ABCDEF+Name" has its plus at index 7.
    const auto tagged
        = [](const std::string &p_Name) { return p_Name.size() > 8 && p_Name[7] == '+'; };
    const auto tagOf = [](Handle p_Descriptor, const std::string &p_Name) {
        // The hash covers the name and the raw embedded font data, so a different subset of the
        // same font gets a different tag.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(p_Name.data(), static_cast<int>(p_Name.size()));
        for (const char *key : { "/FontFile", "/FontFile2", "/FontFile3" }) {
            Handle file = p_Descriptor.getKey(key);
            if (file.isStream()) {
                const std::shared_ptr<Buffer> data = file.getRawStreamData();
                hash.addData(reinterpret_cast<const char *>(data->getBuffer()),
                             static_cast<int>(data->getSize()));
            }
        }
        const QByteArray digest = hash.result();
        std::string tag;
        for (int i = 0; i < 6; ++i)
            tag += static_cast<char>('A' + static_cast<unsigned char>(digest.at(i)) % 26);
        return tag;
    };
    for (Handle font : p_Pdf.getAllObjects()) {
        if (!font.isDictionary() || !font.getKey("/Type").isNameAndEquals("/Font")
            || !font.getKey("/BaseFont").isName())
            continue;
        const std::string name = font.getKey("/BaseFont").getName();
        if (tagged(name))
            continue;
        // For a Type0 font the descriptor belongs to the first descendant, and the tag is written
        // to both fonts and to the descriptor. Fonts with no descriptor are skipped, while any
        // other untagged font is given a tag.
        Handle descendant = font;
        if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
            Handle descendants = font.getKey("/DescendantFonts");
            if (!descendants.isArray() || descendants.getArrayNItems() < 1)
                continue;
            descendant = descendants.getArrayItem(0);
        }
        Handle descriptor = descendant.getKey("/FontDescriptor");
        if (!descriptor.isDictionary())
            continue;
        const std::string full = "/" + tagOf(descriptor, name) + "+" + name.substr(1);
        font.replaceKey("/BaseFont", Handle::newName(full));
        if (descendant.getKey("/BaseFont").isName())
            descendant.replaceKey("/BaseFont", Handle::newName(full));
        descriptor.replaceKey("/FontName", Handle::newName(full));
    }
}

QString xmpDate(const QDateTime &p_When)
{
    // UTC to the second, as used by the XMP dates and the identifier.
    return p_When.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

std::string pdfDate(const QDateTime &p_When)
{
    // The same moment in the PDF date syntax, with a D: prefix and Z for UTC.
    return p_When.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toStdString();
}

void identify(QPDF &p_Pdf, const PdfFinisher &p_Settings, const Press &p_Press)
{
    QDateTime when = p_Settings.modified();
    // Without a modification time the current time is used, so such files differ from run to run.
    if (!when.isValid())
        when = QDateTime::currentDateTimeUtc();
    when = when.toUTC();
    // Milliseconds are dropped so the Info dates, the XMP dates and the identifier all come from
    // the same whole second.
    when.setTime(QTime(when.time().hour(), when.time().minute(), when.time().second()));

    Handle profile = Handle::newStream(&p_Pdf, stdString(p_Settings.pressColour().m_OutputProfile));
    // The output profile is CMYK, so the embedded ICC stream states four components.
    profile.getDict().replaceKey("/N", Handle::newInteger(4));
    Handle intent = Handle::newDictionary();
    intent.replaceKey("/Type", Handle::newName("/OutputIntent"));
    intent.replaceKey("/S", Handle::newName("/GTS_PDFX"));
    // The profile's description is used as the condition identifier, the condition and the info
    // text alike.
    intent.replaceKey("/OutputConditionIdentifier",
                      Handle::newUnicodeString(p_Press.description()));
    intent.replaceKey("/OutputCondition", Handle::newUnicodeString(p_Press.description()));
    intent.replaceKey("/Info", Handle::newUnicodeString(p_Press.description()));
    intent.replaceKey("/DestOutputProfile", profile);
    p_Pdf.getRoot().replaceKey(
        "/OutputIntents",
        Handle::newArray(std::vector<Handle> { p_Pdf.makeIndirectObject(intent) }));

    Handle info = p_Pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary()) {
        info = p_Pdf.makeIndirectObject(Handle::newDictionary());
        p_Pdf.getTrailer().replaceKey("/Info", info);
    }
    info.replaceKey("/Trapped", Handle::newName("/False"));
    info.replaceKey("/CreationDate", Handle::newString(pdfDate(when)));
    info.replaceKey("/ModDate", Handle::newString(pdfDate(when)));
    info.replaceKey("/GTS_PDFXVersion", Handle::newString("PDF/X-4"));

    // One identifier for the same document made at the same moment, so that the file is made
    // again byte for byte.
    const QString title
        = p_Settings.title().isNull() ? QStringLiteral("Brochure") : p_Settings.title();
    const QUuid id = QUuid::createUuidV5(
        QUuid(QStringLiteral("{6ba7b811-9dad-11d1-80b4-00c04fd430c8}")), title + xmpDate(when));
    // DocumentID and InstanceID are both this same value.
    const QString uuid = QStringLiteral("uuid:") + id.toString(QUuid::WithoutBraces);
    const QString xmp
        = QStringLiteral(
              "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
              "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
              "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
              "<rdf:Description rdf:about=\"\"\n"
              " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
              " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
              " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
              " xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"\n"
              " xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\">\n"
              "<dc:format>application/pdf</dc:format>\n"
              "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
              "<xmp:CreateDate>%2</xmp:CreateDate>\n"
              "<xmp:ModifyDate>%2</xmp:ModifyDate>\n"
              "<xmp:MetadataDate>%2</xmp:MetadataDate>\n"
              "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
              "<pdf:Producer>%3</pdf:Producer>\n"
              "<pdf:Trapped>False</pdf:Trapped>\n"
              "<xmpMM:DocumentID>%4</xmpMM:DocumentID>\n"
              "<xmpMM:InstanceID>%4</xmpMM:InstanceID>\n"
              "<xmpMM:VersionID>1</xmpMM:VersionID>\n"
              "<xmpMM:RenditionClass>default</xmpMM:RenditionClass>\n"
              "<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>\n"
              "</rdf:Description>\n"
              "</rdf:RDF>\n"
              "</x:xmpmeta>\n"
              "<?xpacket end=\"w\"?>")
              .arg(title.toHtmlEscaped(), xmpDate(when), p_Settings.producer().toHtmlEscaped(),
                   uuid);
    Handle metadata = Handle::newStream(&p_Pdf, stdString(xmp.toUtf8()));
    metadata.getDict().replaceKey("/Type", Handle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", Handle::newName("/XML"));
    p_Pdf.getRoot().replaceKey("/Metadata", metadata);
}

} // namespace

namespace pdfpresscolour {

void makePdfX(QPDF &p_Pdf, const PdfFinisher &p_Settings)
{
    // The profile is checked first, so an unusable one throws before the document is changed.
    const Press press(p_Settings.pressColour());
    // Rewriting comes before tagging, because prepareResources and convertToCmyk recognise RGB
    // only by the plain /DeviceRGB name that tagAllRgb replaces.
    rewritePages(p_Pdf, press);
    if (press.allCmyk())
        convertToCmyk(p_Pdf, press);
    tagAllRgb(p_Pdf, press.allCmyk());
    tagFontSubsets(p_Pdf);
    identify(p_Pdf, p_Settings, press);
}

void addMarks(QPDF &p_Pdf, const QVector<PdfFinisher::PageMarks> &p_Marks)
{
    // Registration colour: every separation gets the mark, as any other separation would.
    Handle tint = Handle::newDictionary();
    // A type 2 function over a single input maps tint 0 to no ink and tint 1 to full CMYK.
    tint.replaceKey("/FunctionType", Handle::newInteger(2));
    const auto integers = [](std::vector<int> p_Values) {
        std::vector<Handle> items;
        for (const int value : p_Values)
            items.push_back(Handle::newInteger(value));
        return Handle::newArray(items);
    };
    tint.replaceKey("/Domain", integers({ 0, 1 }));
    tint.replaceKey("/C0", integers({ 0, 0, 0, 0 }));
    tint.replaceKey("/C1", integers({ 1, 1, 1, 1 }));
    tint.replaceKey("/N", Handle::newInteger(1));
    const Handle registration = p_Pdf.makeIndirectObject(Handle::newArray(
        std::vector<Handle> { Handle::newName("/Separation"), Handle::newName("/All"),
                              Handle::newName("/DeviceCMYK"), p_Pdf.makeIndirectObject(tint) }));
    // Marks past the last page are ignored, and so are pages past the last marks.
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(p_Pdf).getAllPages();
    for (size_t i = 0; i < pages.size() && i < static_cast<size_t>(p_Marks.size()); ++i) {
        const PdfFinisher::PageMarks &marks = p_Marks.at(static_cast<int>(i));
        if (marks.m_Solid.isEmpty() && marks.m_Dashed.isEmpty())
            continue;
        Handle resources = pages[i].getAttribute("/Resources", true);
        Handle spaces = resources.getKey("/ColorSpace");
        if (!spaces.isDictionary()) {
            spaces = Handle::newDictionary();
            resources.replaceKey("/ColorSpace", spaces);
        }
        spaces.replaceKey("/PXReg", registration);
        // q and Q keep the stroke colour, width and dash from leaking into anything drawn
        // afterwards. Each mark is drawn at full tint, 0.25 points wide, with butt caps.
        std::string content = "q\n/PXReg CS 1 SCN\n0.25 w 0 J\n";
        const auto lines = [&content](const QVector<QLineF> &p_Lines) {
            for (const QLineF &line : p_Lines) {
                content += number(line.x1()) + " " + number(line.y1()) + " m " + number(line.x2())
                    + " " + number(line.y2()) + " l\n";
            }
            if (!p_Lines.isEmpty())
                content += "S\n";
        };
        lines(marks.m_Solid);
        // The dash pattern is set only after the solid lines have been stroked, so it applies to
        // the dashed ones alone.
        content += "[1 0.5] 0 d\n";
        lines(marks.m_Dashed);
        content += "Q\n";
        // The marks are appended after the existing content, so they are painted on top of it.
        pages[i].addPageContents(Handle::newStream(&p_Pdf, content), false);
    }
}

} // namespace pdfpresscolour
