// What of a project the assistant may read, and the excerpts it puts before
// a question: binder rules, research files by kind, counts, and the block's
// exact shape.

#include "tests/QStringPrinting.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/assist/AIContextSources.h"
#include "app/model/assist/AIProjectStudy.h"
#include "app/model/assist/WordDocumentText.h"
#include "app/archive/MiniZip.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// A project holding a sample of each case the source rules tell apart: draft text, an empty
// document, a bibliography, trash, templates, and research files of several kinds. "Mill" occurs
// both in One and in Notes, which the excerpt test uses to see how matches are ranked.
class AIContextTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(u"Draft/One.md"_qs, "The river ran past the mill.");
        writeFile(u"Draft/Two.md"_qs, "The stone bridge held.");
        writeFile(u"Draft/Refs.bib"_qs, "@book{x}");
        writeFile(u"Draft/Empty.md"_qs, "");
        writeFile(u"Draft/Meta.md"_qs, "title: x");
        writeFile(u"Trash/Gone.md"_qs, "Deleted words.");
        writeFile(u"Templates/T.md"_qs, "Template words.");
        writeFile(u"Research/Notes.md"_qs, "Field notes about the mill wheel.");
        // The extension is in capitals on purpose, as the file must still be taken for a PDF. The
        // contents of this file and of the Word files do not fit their names, so listing them
        // succeeds and reading them fails.
        writeFile(u"Research/Paper.PDF"_qs, "not really a pdf");
        writeFile(u"Research/Memo.docx"_qs, "not a zip");
        writeFile(u"Research/Old.doc"_qs, "binary");
        writeFile(u"Research/Image.rtf"_qs, "{\\rtf}");
        one = document(u"One"_qs, u"Draft/One.md"_qs);
        two = document(u"Two"_qs, u"Draft/Two.md"_qs);
        BinderItem meta = document(u"Metadata"_qs, u"Draft/Meta.md"_qs);
        empty = document(u"Empty"_qs, u"Draft/Empty.md"_qs);
        chapter = folder(u"Chapter"_qs, {one, two, document(u"Refs"_qs, u"Draft/Refs.bib"_qs), empty, meta});
        gone = document(u"Gone"_qs, u"Trash/Gone.md"_qs);
        open({folder(u"Draft"_qs, {chapter}), folder(u"Research"_qs, {resource(u"Notes"_qs, u"Research/Notes.md"_qs),
                                                                       resource(u"Paper"_qs, u"Research/Paper.PDF"_qs),
                                                                       resource(u"Memo"_qs, u"Research/Memo.docx"_qs),
                                                                       resource(u"Old"_qs, u"Research/Old.doc"_qs),
                                                                       resource(u"Image"_qs, u"Research/Image.rtf"_qs)}),
              folder(u"Templates"_qs, {document(u"T"_qs, u"Templates/T.md"_qs)}), folder(u"Trash"_qs, {gone})});
    }

    // Kept as members because the tests need the ids, which exist only once SetUp has built the
    // items.
    BinderItem one, two, empty, chapter, gone;
};

TEST_F(AIContextTest, TheProjectsSourcesAreItsDraftAndItsResearch)
{
    QStringList seen;
    // Each source is written as title, kind, and whether it carries its text or just points to a
    // file.
    for (const AISource &source : AIContextSources::projectSources(*model)) {
        const char *kind = source.kind == AISource::Kind::pdf ? "pdf" : source.kind == AISource::Kind::docx ? "docx"
                           : source.kind == AISource::Kind::doc ? "doc" : "text";
        seen.append(source.source + u"/"_qs + QString::fromLatin1(kind) + (source.inlineText ? u"/inline"_qs : u"/file"_qs));
    }
    // Draft documents carry their text, while research entries stay files to be read later and
    // have "Research: " before their titles. The bibliography, the empty document, the .rtf file,
    // the templates and the trash do not appear.
    EXPECT_EQ(seen, (QStringList{u"One/text/inline"_qs, u"Two/text/inline"_qs, u"Metadata/text/inline"_qs,
                                 u"Research: Notes/text/file"_qs, u"Research: Paper/pdf/file"_qs,
                                 u"Research: Memo/docx/file"_qs, u"Research: Old/doc/file"_qs}));
}

TEST_F(AIContextTest, TheSelectionStandsForTheDocumentsBelowItOnce)
{
    // Two is selected both by itself and through its chapter, yet is listed once, in binder order.
    // The trashed document is dropped, and so are the bibliography and Metadata, although Metadata
    // does count among the project's sources.
    model->setEditorSelection({chapter.id, two.id, gone.id});
    // An empty document is listed; only its text, resolved, leaves it out.
    EXPECT_EQ(AIContextSources::selectionSources(*model), (QList<QUuid>{one.id, two.id, empty.id}));
    const QList<SelectedSource> resolved = AIContextSources::resolvedSelectionSources(*model);
    // Stops the test here on a wrong count, since at() below must not go past the end.
    ASSERT_EQ(resolved.size(), 2);
    EXPECT_EQ(resolved.at(0).title, u"One"_qs);
    EXPECT_EQ(resolved.at(0).text, u"The river ran past the mill."_qs);
    model->setEditorSelection({});
    EXPECT_TRUE(AIContextSources::selectionSources(*model).isEmpty());
}

TEST_F(AIContextTest, TheStudyReadsWhatItCanAndAnswersWithAnExcerptBlock)
{
    // The four sources read are One, Two, Metadata and Notes. Memo.docx and Old.doc make the two
    // skipped Word documents.
    const AIProjectStudy study = AIStudy::studyProject(AIContextSources::projectSources(*model));
    // The PDF and the Word files here are not what their names say: they are
    // counted as unread, and the legacy .doc has no reader.
    EXPECT_EQ(study.sourceCount, 4);
    EXPECT_EQ(study.pdfCount, 0);
    EXPECT_EQ(study.wordDocumentCount, 0);
    EXPECT_EQ(study.wordDocumentsSkipped, 2);
    // Notes holds both words and One only "mill", so Notes comes first. Two holds neither and is
    // missing from the titles.
    const auto block = study.excerptBlock(u"mill wheel"_qs);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->first.startsWith(AIStudy::excerptPreamble() + u"[Research: Notes]\n"_qs)) << block->first.toStdString();
    EXPECT_TRUE(block->first.contains(u"\n\n---\n\n[One]\n"_qs));
    // The rule stands between excerpts and never after the last one.
    EXPECT_FALSE(block->first.endsWith(u"---"_qs));
    EXPECT_EQ(block->second, (QStringList{u"Research: Notes"_qs, u"One"_qs}));
    // When no source matches there is no block at all, not a preamble with nothing under it.
    EXPECT_FALSE(study.excerptBlock(u"zebra"_qs));
    // Pins the length of the preamble, so a change to its wording has to be made here as well.
    EXPECT_EQ(AIStudy::excerptPreamble().size(), 244);
}

TEST_F(AIContextTest, AResearchFileThatLeadsOutOfTheProjectIsNotRead)
{
    const QString outside = temp.filePath(u"private.md"_qs);
    ASSERT_TRUE(writeBytes(outside, "secret mill passwords"));
    // The file has to go first, because QFile::link does not replace an existing one.
    QFile::remove(projectFolder + u"/Research/Notes.md"_qs);
    ASSERT_TRUE(QFile::link(outside, projectFolder + u"/Research/Notes.md"_qs));
    const AIProjectStudy study = AIStudy::studyProject(AIContextSources::projectSources(*model));
    // One fewer than the four of the ordinary project: the linked note is left out, while the
    // draft documents are still read.
    EXPECT_EQ(study.sourceCount, 3);
    const auto block = study.excerptBlock(u"passwords"_qs);
    // The word occurs only in the file outside the project, so a block here would mean its text
    // had been read.
    EXPECT_FALSE(block);
}

TEST(WordDocumentText, TheRunsOfTheMainPartInOrder)
{
    // Covers the joining rules: runs follow each other without a gap, a tab and a line break
    // become their characters, the end of a paragraph adds a newline, deleted text is skipped and
    // a preserved leading space is kept.
    const QByteArray xml = R"(<?xml version="1.0"?><w:document xmlns:w="w"><w:body>)"
                           R"(<w:p><w:r><w:t>Hello</w:t></w:r><w:r><w:tab/><w:t xml:space="preserve"> world</w:t></w:r></w:p>)"
                           R"(<w:p><w:r><w:delText>gone</w:delText><w:t>Next</w:t><w:br/><w:t>line</w:t></w:r></w:p>)"
                           R"(</w:body></w:document>)";
    EXPECT_EQ(WordDocumentText::fromDocumentXml(xml), u"Hello\t world\nNext\nline\n"_qs);
    // Malformed XML gives no text, not the part read before the error.
    EXPECT_FALSE(WordDocumentText::fromDocumentXml("<w:document><unclosed>"));

    QTemporaryDir temp;
    const QString path = temp.filePath(u"memo.docx"_qs);
    ASSERT_TRUE(MiniZip::writeArchive({{u"[Content_Types].xml"_qs, "<Types/>"}, {u"word/document.xml"_qs, xml}}, path));
    EXPECT_EQ(WordDocumentText::read(path), u"Hello\t world\nNext\nline\n"_qs);
    // The counterpart of the unreadable files above: a real archive counts both as a Word document
    // and as a source.
    const AIProjectStudy study = AIStudy::studyProject({AISource{u"Memo"_qs, std::nullopt, path, AISource::Kind::docx, {}}});
    EXPECT_EQ(study.wordDocumentCount, 1);
    EXPECT_EQ(study.sourceCount, 1);
}

} // namespace
