<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AssistantJobs</name>
    <message numerus="yes">
        <source>the %n selected documents</source>
        <translation>
            <numerusform>the selected document</numerusform>
            <numerusform>the %n selected documents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Context: the %n selected documents.</source>
        <translation>
            <numerusform>Context: the selected document.</numerusform>
            <numerusform>Context: the %n selected documents.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n comment(s) — see the inspector.</source>
        <translation>
            <numerusform>Added %n comment — see the inspector.</numerusform>
            <numerusform>Added %n comments — see the inspector.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuditFindings</name>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — define once, at first use.</source>
        <translation>
            <numerusform>Defined %n time (%1) — define once, at first use.</numerusform>
            <numerusform>Defined %n times (%1) — define once, at first use.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Defined %n time(s) (%1) — references resolve to the first.</source>
        <translation>
            <numerusform>Defined %n time (%1) — references resolve to the first.</numerusform>
            <numerusform>Defined %n times (%1) — references resolve to the first.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BibliographyHealth</name>
    <message numerus="yes">
        <source>Checking %n reference(s) against Crossref…</source>
        <translation>
            <numerusform>Checking %n reference against Crossref…</numerusform>
            <numerusform>Checking %n references against Crossref…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s) — report in Research</source>
        <translation>
            <numerusform>%n finding — report in Research</numerusform>
            <numerusform>%n findings — report in Research</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n DOIs checked against Crossref</source>
        <translation>
            <numerusform>%n DOI checked against Crossref</numerusform>
            <numerusform>%n DOIs checked against Crossref</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — not checked (run cap of %n DOIs reached).</source>
        <translation>
            <numerusform>%1 — not checked (run cap of %n DOI reached).</numerusform>
            <numerusform>%1 — not checked (run cap of %n DOIs reached).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BibliographyMenu</name>
    <message numerus="yes">
        <source>Bibliography — %n reference(s)</source>
        <translation>
            <numerusform>Bibliography — %n reference</numerusform>
            <numerusform>Bibliography — %n references</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudConflicts</name>
    <message numerus="yes">
        <source>Another device&apos;s version of %n document(s) was saved separately by the sync service. Your text is unchanged; the other versions are in %1.</source>
        <translation>
            <numerusform>Another device&apos;s version of %n document was saved separately by the sync service. Your text is unchanged; the other versions are in %1.</numerusform>
            <numerusform>Another device&apos;s version of %n documents was saved separately by the sync service. Your text is unchanged; the other versions are in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudTrash</name>
    <message numerus="yes">
        <source>%1, %2 and %n other(s)</source>
        <translation>
            <numerusform>%1, %2 and %n other</numerusform>
            <numerusform>%1, %2 and %n others</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompileDiagnostics</name>
    <message numerus="yes">
        <source>Cross-reference(s) %1 point(s) at nothing: no figure, table, or equation in the compiled documents carries that label ({#%2}). Either the anchor was renamed or removed, or the label is on a Quarto code cell (#| label: %2), which only the Quarto engine can number — choose Quarto in the Export sheet for that.</source>
        <translation>
            <numerusform>Cross-reference %1 points at nothing: no figure, table, or equation in the compiled documents carries that label ({#%2}). Either the anchor was renamed or removed, or the label is on a Quarto code cell (#| label: %2), which only the Quarto engine can number — choose Quarto in the Export sheet for that.</numerusform>
            <numerusform>Cross-references %1 point at nothing: no figure, table, or equation in the compiled documents carries that label ({#%2}). Either the anchor was renamed or removed, or the label is on a Quarto code cell (#| label: %2), which only the Quarto engine can number — choose Quarto in the Export sheet for that.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file was written, but %n citation(s) were not found in the bibliography: %1. They stand in the output as the key with a question mark. Check the key against the project&apos;s bibliography, and that the compile reads it (a Defaults file that sets its own “bibliography” replaces the project&apos;s).</source>
        <translation>
            <numerusform>The file was written, but %n citation was not found in the bibliography: %1. It stands in the output as the key with a question mark. Check the key against the project&apos;s bibliography, and that the compile reads it (a Defaults file that sets its own “bibliography” replaces the project&apos;s).</numerusform>
            <numerusform>The file was written, but %n citations were not found in the bibliography: %1. They stand in the output as the key with a question mark. Check the keys against the project&apos;s bibliography, and that the compile reads it (a Defaults file that sets its own “bibliography” replaces the project&apos;s).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCardPreview</name>
    <message numerus="yes">
        <source>%n change(s) accepted</source>
        <translation>
            <numerusform>%n change accepted</numerusform>
            <numerusform>%n changes accepted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) left out</source>
        <translation>
            <numerusform>%n comment left out</numerusform>
            <numerusform>%n comments left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) as Word revisions</source>
        <translation>
            <numerusform>%n tracked change as Word revisions</numerusform>
            <numerusform>%n tracked changes as Word revisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) as bubbles</source>
        <translation>
            <numerusform>%n comment as bubbles</numerusform>
            <numerusform>%n comments as bubbles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracked change(s) shown</source>
        <translation>
            <numerusform>%n tracked change shown</numerusform>
            <numerusform>%n tracked changes shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in a separate review file</source>
        <translation>
            <numerusform>%n comment in a separate review file</numerusform>
            <numerusform>%n comments in a separate review file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document and a review file</source>
        <translation>
            <numerusform>%n comment in the document and a review file</numerusform>
            <numerusform>%n comments in the document and a review file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s) in the document</source>
        <translation>
            <numerusform>%n comment in the document</numerusform>
            <numerusform>%n comments in the document</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…and %n more</numerusform>
            <numerusform>…and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n at the top level</source>
        <translation>
            <numerusform>%n at the top level</numerusform>
            <numerusform>%n at the top level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…%n more</source>
        <translation>
            <numerusform>…%n more</numerusform>
            <numerusform>…%n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s) + .bib in a folder</source>
        <translation>
            <numerusform>%n figure + .bib in a folder</numerusform>
            <numerusform>%n figures + .bib in a folder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FigureList</name>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n figure</numerusform>
            <numerusform>%n figures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n table</numerusform>
            <numerusform>%n tables</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindReplaceTexts</name>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrence(s) had changed since the search and were left as they were.</source>
        <translation>
            <numerusform>%n occurrence had changed since the search and was left as it was.</numerusform>
            <numerusform>%n occurrences had changed since the search and were left as they were.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalEntryList</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln word</numerusform>
            <numerusform>%Ln words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LuaFilterSettings</name>
    <message numerus="yes">
        <source>%n filter(s)</source>
        <translation>
            <numerusform>%n filter</numerusform>
            <numerusform>%n filters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManifestFileMoves</name>
    <message numerus="yes">
        <source>%n Research file(s) could not be moved to their new places in the project folder; they are still at their old places.</source>
        <translation>
            <numerusform>A Research file could not be moved to its new place in the project folder; it is still at its old place.</numerusform>
            <numerusform>%n Research files could not be moved to their new places in the project folder; they are still at their old places.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManifestRepair</name>
    <message numerus="yes">
        <source>%n item(s) under an identifier another item already had</source>
        <translation>
            <numerusform>%n item under an identifier another item already had</numerusform>
            <numerusform>%n items under an identifier another item already had</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) sharing a file with another</source>
        <translation>
            <numerusform>%n document sharing a file with another</numerusform>
            <numerusform>%n documents sharing a file with another</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManuscriptMap</name>
    <message numerus="yes">
        <source>Mapped %n reference(s) between %1 documents.</source>
        <translation>
            <numerusform>Mapped %n reference between %1 documents.</numerusform>
            <numerusform>Mapped %n references between %1 documents.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataText</name>
    <message numerus="yes">
        <source>%n entry(s) in metadata</source>
        <translation>
            <numerusform>%n entry in metadata</numerusform>
            <numerusform>%n entries in metadata</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MissingFiles</name>
    <message numerus="yes">
        <source>%n document(s) whose files were renamed or moved outside Velto Writer were found and linked again.</source>
        <translation>
            <numerusform>%n document whose file was renamed or moved outside Velto Writer was found and linked again.</numerusform>
            <numerusform>%n documents whose files were renamed or moved outside Velto Writer were found and linked again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file of %1 is missing (%2); %n files may be it, the first %3.</source>
        <translation>
            <numerusform>The file of %1 is missing (%2); %n file may be it, %3.</numerusform>
            <numerusform>The file of %1 is missing (%2); %n files may be it, the first %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameIndex</name>
    <message numerus="yes">
        <source>%n name(s)</source>
        <translation>
            <numerusform>%n name</numerusform>
            <numerusform>%n names</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrphanFiles</name>
    <message numerus="yes">
        <source>No file was moved: %n document(s) of the binder have no file, and an unused file may be theirs.</source>
        <translation>
            <numerusform>No file was moved: %n document of the binder has no file, and an unused file may be its own.</numerusform>
            <numerusform>No file was moved: %n documents of the binder have no file, and an unused file may be theirs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n unused file(s) to .velto-trash</source>
        <translation>
            <numerusform>Moved %n unused file to .velto-trash</numerusform>
            <numerusform>Moved %n unused files to .velto-trash</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfReviewImport</name>
    <message numerus="yes">
        <source>%n deletion suggestion(s)</source>
        <translation>
            <numerusform>%n deletion suggestion</numerusform>
            <numerusform>%n deletion suggestions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n addition suggestion(s)</source>
        <translation>
            <numerusform>%n addition suggestion</numerusform>
            <numerusform>%n addition suggestions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n comment</numerusform>
            <numerusform>%n comments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unanchored note(s) preserved</source>
        <translation>
            <numerusform>%n unanchored note preserved</numerusform>
            <numerusform>%n unanchored notes preserved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already imported annotation(s) skipped</source>
        <translation>
            <numerusform>%n already imported annotation skipped</numerusform>
            <numerusform>%n already imported annotations skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No new annotations imported from “%1”; %n existing annotation(s) were skipped.</source>
        <translation>
            <numerusform>No new annotations imported from “%1”; %n existing annotation was skipped.</numerusform>
            <numerusform>No new annotations imported from “%1”; %n existing annotations were skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectBackup</name>
    <message numerus="yes">
        <source>This backup leaves out %n file(s) that were in the cloud
(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:
</source>
        <translation>
            <numerusform>This backup leaves out %n file that was in the cloud
(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:
</numerusform>
            <numerusform>This backup leaves out %n files that were in the cloud
(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This backup leaves out %n large file(s) (%1 MB or more).
The current copy of each is in the folder “%2”
next to this zip, at the same path as inside the project:
</source>
        <translation>
            <numerusform>This backup leaves out %n large file (%1 MB or more).
The current copy of each is in the folder “%2”
next to this zip, at the same path as inside the project:
</numerusform>
            <numerusform>This backup leaves out %n large files (%1 MB or more).
The current copy of each is in the folder “%2”
next to this zip, at the same path as inside the project:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceListRules</name>
    <message numerus="yes">
        <source>%n duplicated key(s)</source>
        <translation>
            <numerusform>%n duplicated key</numerusform>
            <numerusform>%n duplicated keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeat(s)</source>
        <translation>
            <numerusform>%n repeat</numerusform>
            <numerusform>%n repeats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 of %n entry</numerusform>
            <numerusform>%1 of %n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean Up %n Duplicate(s)…</source>
        <translation>
            <numerusform>Clean Up %n Duplicate…</numerusform>
            <numerusform>Clean Up %n Duplicates…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceSheets</name>
    <message numerus="yes">
        <source>Added %n reference(s).</source>
        <translation>
            <numerusform>Added %n reference.</numerusform>
            <numerusform>Added %n references.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResearchImport</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…and %n more.</numerusform>
            <numerusform>…and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already in Research</source>
        <translation>
            <numerusform>%n file was already in Research</numerusform>
            <numerusform>%n files were already in Research</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled — %n file(s) were copied</source>
        <translation>
            <numerusform>Import cancelled — %n file was copied</numerusform>
            <numerusform>Import cancelled — %n files were copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %n item(s) into Research…</source>
        <translation>
            <numerusform>Importing %n item into Research…</numerusform>
            <numerusform>Importing %n items into Research…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewWalkRules</name>
    <message numerus="yes">
        <source>%n change(s) — press %1 or Next to begin</source>
        <translation>
            <numerusform>%n change — press %1 or Next to begin</numerusform>
            <numerusform>%n changes — press %1 or Next to begin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptRuns</name>
    <message numerus="yes">
        <source>Added %n figure(s) to Research ▸ Figures</source>
        <translation>
            <numerusform>Added %n figure to Research ▸ Figures</numerusform>
            <numerusform>Added %n figures to Research ▸ Figures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScrivenerImport</name>
    <message numerus="yes">
        <source>Placing %n document(s)</source>
        <translation>
            <numerusform>Placing %n document</numerusform>
            <numerusform>Placing %n documents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s)</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) only linked from Scrivener to a file elsewhere on the original computer, so there was nothing to copy: %1.</source>
        <translation>
            <numerusform>%n item is only linked from Scrivener to a file elsewhere on the original computer, so there was nothing to copy: %1.</numerusform>
            <numerusform>%n items are only linked from Scrivener to a file elsewhere on the original computer, so there was nothing to copy: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) couldn&apos;t be read.</source>
        <translation>
            <numerusform>%n item couldn&apos;t be read.</numerusform>
            <numerusform>%n items couldn&apos;t be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n text(s)</source>
        <translation>
            <numerusform>Converting %n text</numerusform>
            <numerusform>Converting %n texts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>· %n document(s) changed since</source>
        <translation>
            <numerusform>· %n document changed since</numerusform>
            <numerusform>· %n documents changed since</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) would show in the compiled document</source>
        <translation>
            <numerusform>%n problem would show in the compiled document</numerusform>
            <numerusform>%n problems would show in the compiled document</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…and %n more.</numerusform>
            <numerusform>…and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>in %n minute</numerusform>
            <numerusform>in %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>in %n hour</numerusform>
            <numerusform>in %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bibliography file(s)</source>
        <translation>
            <numerusform>%n bibliography file</numerusform>
            <numerusform>%n bibliography files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitExport</name>
    <message numerus="yes">
        <source>%n file(s) plus the master, in %1/.</source>
        <translation>
            <numerusform>%n file plus the master, in %1/.</numerusform>
            <numerusform>%n files plus the master, in %1/.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported main.tex and %n section file(s). Upload the whole folder to an online LaTeX editor — main.tex is the document to compile; each section is \input from it.</source>
        <translation>
            <numerusform>Exported main.tex and %n section file. Upload the whole folder to an online LaTeX editor — main.tex is the document to compile; each section is \input from it.</numerusform>
            <numerusform>Exported main.tex and %n section files. Upload the whole folder to an online LaTeX editor — main.tex is the document to compile; each section is \input from it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n section file(s) and a master document that includes them.</source>
        <translation>
            <numerusform>Exported %n section file and a master document that includes them.</numerusform>
            <numerusform>Exported %n section files and a master document that includes them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StarterSnippets</name>
    <message numerus="yes">
        <source>%n starter snippet(s) added to Templates</source>
        <translation>
            <numerusform>%n starter snippet added to Templates</numerusform>
            <numerusform>%n starter snippets added to Templates</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubmissionBundle</name>
    <message numerus="yes">
        <source>%n deliverable(s)</source>
        <translation>
            <numerusform>%n deliverable</numerusform>
            <numerusform>%n deliverables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n figure(s)</source>
        <translation>
            <numerusform>%n figure</numerusform>
            <numerusform>%n figures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TemplatePicker</name>
    <message numerus="yes">
        <source>%n Lua filter(s)</source>
        <translation>
            <numerusform>%n Lua filter</numerusform>
            <numerusform>%n Lua filters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRecognition</name>
    <message numerus="yes">
        <source>Extracted %n line(s) from %1</source>
        <translation>
            <numerusform>Extracted %n line from %1</numerusform>
            <numerusform>Extracted %n lines from %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolRunner</name>
    <message numerus="yes">
        <source>%1 ran for over %n minute(s) and was stopped. A TeX engine waiting for input (a missing-package prompt) or a stalled render can hang forever — check the engine in %2, then try again.</source>
        <translation>
            <numerusform>%1 ran for over %n minute and was stopped. A TeX engine waiting for input (a missing-package prompt) or a stalled render can hang forever — check the engine in %2, then try again.</numerusform>
            <numerusform>%1 ran for over %n minutes and was stopped. A TeX engine waiting for input (a missing-package prompt) or a stalled render can hang forever — check the engine in %2, then try again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordReviewReport</name>
    <message numerus="yes">
        <source>%n comment(s)</source>
        <translation>
            <numerusform>%n comment</numerusform>
            <numerusform>%n comments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggested edit(s)</source>
        <translation>
            <numerusform>%n suggested edit</numerusform>
            <numerusform>%n suggested edits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reply(s)</source>
        <translation>
            <numerusform>%n reply</numerusform>
            <numerusform>%n replies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s)</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n couldn&apos;t be matched to any document — the text may have changed since the Word file was made, or they overlap a tracked change.</source>
        <translation>
            <numerusform>%n couldn&apos;t be matched to any document — the text may have changed since the Word file was made, or it overlaps a tracked change.</numerusform>
            <numerusform>%n couldn&apos;t be matched to any document — the text may have changed since the Word file was made, or they overlap a tracked change.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WritingTargets</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln word</numerusform>
            <numerusform>%Ln words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s)</source>
        <translation>
            <numerusform>%1 word</numerusform>
            <numerusform>%1 words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 word(s) · %3%</source>
        <translation>
            <numerusform>%1 of %2 word · %3%</numerusform>
            <numerusform>%1 of %2 words · %3%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 word(s) left · %2 → %3/day</source>
        <translation>
            <numerusform>%1 word left · %2 → %3/day</numerusform>
            <numerusform>%1 words left · %2 → %3/day</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::CompileTask</name>
    <message numerus="yes">
        <source> and %Ln more</source>
        <translation>
            <numerusform> and %Ln more</numerusform>
            <numerusform> and %Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not compiled: %Ln file(s) are still in the cloud and not on this computer — %1. Check your connection, wait for the download, then compile again.</source>
        <translation>
            <numerusform>Not compiled: %Ln file is still in the cloud and not on this computer — %1. Check your connection, wait for the download, then compile again.</numerusform>
            <numerusform>Not compiled: %Ln files are still in the cloud and not on this computer — %1. Check your connection, wait for the download, then compile again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %Ln project file(s) from the cloud…</source>
        <translation>
            <numerusform>Downloading %Ln project file from the cloud…</numerusform>
            <numerusform>Downloading %Ln project files from the cloud…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::FindBar</name>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n replaced</numerusform>
            <numerusform>%n replaced</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::JournalPanel</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln word</numerusform>
            <numerusform>%Ln words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::ProjectStorage</name>
    <message numerus="yes">
        <source>%n document(s) of the binder have no file in the project folder: they open empty. Nothing of the project was moved or deleted.</source>
        <translation>
            <numerusform>%n document of the binder has no file in the project folder: it opens empty. Nothing of the project was moved or deleted.</numerusform>
            <numerusform>%n documents of the binder have no file in the project folder: they open empty. Nothing of the project was moved or deleted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::RecoverView</name>
    <message numerus="yes">
        <source>%n conflict copy(s)</source>
        <translation>
            <numerusform>%n conflict copy</numerusform>
            <numerusform>%n conflict copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheetState</name>
    <message numerus="yes">
        <source>%Ln word(s) · sends the selected text</source>
        <translation>
            <numerusform>%Ln word · sends the selected text</numerusform>
            <numerusform>%Ln words · sends the selected text</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SnapshotsView</name>
    <message numerus="yes">
        <source>%Ln word(s)</source>
        <translation>
            <numerusform>%Ln word</numerusform>
            <numerusform>%Ln words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SprintController</name>
    <message numerus="yes">
        <source>Sprint over — %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint over — %1 word in %2 min</numerusform>
            <numerusform>Sprint over — %1 words in %2 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sprint: %1 word(s) in %2 min</source>
        <translation>
            <numerusform>Sprint: %1 word in %2 min</numerusform>
            <numerusform>Sprint: %1 words in %2 min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SprintPill</name>
    <message numerus="yes">
        <source>+%Ln word(s)</source>
        <translation>
            <numerusform>+%Ln word</numerusform>
            <numerusform>+%Ln words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::StorageNoticeBar</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::SuggestedEditsSection</name>
    <message numerus="yes">
        <source>%n suggested edit(s) kept beside the text</source>
        <translation>
            <numerusform>%n suggested edit kept beside the text</numerusform>
            <numerusform>%n suggested edits kept beside the text</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::TargetsPopover</name>
    <message numerus="yes">
        <source>%Ln word(s) so far</source>
        <translation>
            <numerusform>%Ln word so far</numerusform>
            <numerusform>%Ln words so far</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::VeltoApplication</name>
    <message numerus="yes">
        <source>When Velto Writer last ended, text that no disk would take was kept in memory, where it stays only until you log out: %n file(s) in %1. Copy them somewhere safe now.</source>
        <translation>
            <numerusform>When Velto Writer last ended, text that no disk would take was kept in memory, where it stays only until you log out: %n file in %1. Copy it somewhere safe now.</numerusform>
            <numerusform>When Velto Writer last ended, text that no disk would take was kept in memory, where it stays only until you log out: %n files in %1. Copy them somewhere safe now.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::VersionBrowserView</name>
    <message numerus="yes">
        <source>%n earlier version(s)</source>
        <translation>
            <numerusform>%n earlier version</numerusform>
            <numerusform>%n earlier versions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryChart</name>
    <message numerus="yes">
        <source>%1: %Ln word(s)</source>
        <translation>
            <numerusform>%1: %Ln word</numerusform>
            <numerusform>%1: %Ln words</numerusform>
        </translation>
    </message>
</context>
</TS>
