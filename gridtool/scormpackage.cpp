/*
 * Builds a SCORM package in memory: scormPackage zips the manifest made by scormManifest together
 * with the puzzle page. The manifest is a chain of references that must agree: the default
 * organisation names ORGANIZATION-1, its item points to RESOURCE-1, and that resource points to
 * SCORM_PAGE, which is also the page's name in the zip. Changing one end alone leaves a package
 * whose page cannot be found.
 */
#include "scormpackage.h"

#include "webpage.h"
#include "webpuzzle.h"
#include "ziparchive.h"

#include <QXmlStreamWriter>

namespace gridtool {

namespace {

// Namespace names are compared character by character, so these must stay exactly as they are;
// they identify a vocabulary and are not fetched.
const QString CP_NAMESPACE = QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2");
const QString ADLCP_NAMESPACE = QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2");

void writeItem(QXmlStreamWriter &xml, const QString &title)
{
    // No mastery score: a platform would then fail a pupil below it, and the
    // page reports "passed" once solved instead.
    xml.writeStartElement(QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("ITEM-1"));
    // Must equal the identifier of the resource element written in scormManifest.
    xml.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("RESOURCE-1"));
    xml.writeAttribute(QStringLiteral("isvisible"), QStringLiteral("true"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement();
}

} // namespace

QByteArray scormManifest(const crossword::Crossword &crossword, const QString &title)
{
    QByteArray manifest;
    // The writer appends to manifest through the pointer, so the array is declared first and
    // outlives it.
    QXmlStreamWriter xml(&manifest);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Declared before any element is open, both namespaces land on the next one started, the root,
    // and so hold for the whole document.
    xml.writeDefaultNamespace(CP_NAMESPACE);
    xml.writeNamespace(ADLCP_NAMESPACE, QStringLiteral("adlcp"));
    xml.writeStartElement(CP_NAMESPACE, QStringLiteral("manifest"));
    // The fixed prefix makes the identifier begin with a letter whatever pageId returns, as an XML
    // ID must.
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("gridtool-") + pageId(crossword));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));

    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.2"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("organizations"));
    xml.writeAttribute(QStringLiteral("default"), QStringLiteral("ORGANIZATION-1"));
    xml.writeStartElement(QStringLiteral("organization"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("ORGANIZATION-1"));
    // The writer escapes the title, so "A & B" is stored as "A &amp; B" and callers pass plain
    // text.
    xml.writeTextElement(QStringLiteral("title"), title);
    writeItem(xml, title);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("resources"));
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESOURCE-1"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    // Passing the namespace makes the writer use the prefix bound above, giving adlcp:scormtype.
    xml.writeAttribute(ADLCP_NAMESPACE, QStringLiteral("scormtype"), QStringLiteral("sco"));
    xml.writeAttribute(QStringLiteral("href"), QLatin1String(SCORM_PAGE));
    // An empty element still accepts the attribute that follows but needs no end call; the two
    // ends below close resource and resources.
    xml.writeEmptyElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("href"), QLatin1String(SCORM_PAGE));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return manifest;
}

QByteArray scormPackage(const crossword::Crossword &crossword, const QString &title, PageHints hints)
{
    return zipArchive({{QStringLiteral("imsmanifest.xml"), scormManifest(crossword, title)},
                       {QLatin1String(SCORM_PAGE), puzzlePage(crossword, title, PageReport::Scorm, hints)}});
}

} // namespace gridtool
