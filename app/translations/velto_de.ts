<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIProviders</name>
    <message>
        <source>Claude app — send only</source>
        <translation>Claude-App – nur senden</translation>
    </message>
    <message>
        <source>Claude Code on this computer</source>
        <translation>Claude Code auf diesem Computer</translation>
    </message>
    <message>
        <source>ChatGPT (Codex) on this computer</source>
        <translation>ChatGPT (Codex) auf diesem Computer</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Eigene OpenAI-kompatible API</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modell auf dem Gerät</translation>
    </message>
    <message>
        <source>Claude API</source>
        <translation>Claude-API</translation>
    </message>
    <message>
        <source>OpenAI API</source>
        <translation>OpenAI-API</translation>
    </message>
    <message>
        <source>Gemini API</source>
        <translation>Gemini-API</translation>
    </message>
</context>
<context>
    <name>ChatPrompt</name>
    <message>
        <source>Answered using: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching passages in the project — answered without project context.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Find in File…</source>
        <translation>In Datei suchen…</translation>
    </message>
    <message>
        <source>Close Split Editor</source>
        <translation>Geteilten Editor schließen</translation>
    </message>
    <message>
        <source>Close Third Pane</source>
        <translation>Dritten Bereich schließen</translation>
    </message>
    <message>
        <source>Hide Binder &amp; Inspector</source>
        <translation>Binder &amp; Inspektor ausblenden</translation>
    </message>
    <message>
        <source>Show Binder &amp; Inspector</source>
        <translation>Binder &amp; Inspektor einblenden</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Auf Fenstergröße zoomen</translation>
    </message>
    <message>
        <source>Exit Composition Mode</source>
        <translation>Kompositionsmodus beenden</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>Resume Reading</source>
        <translation>Vorlesen fortsetzen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Neues Projekt…</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Neues Typst-Dokument</translation>
    </message>
    <message>
        <source>New Lua Filter…</source>
        <translation>Neuer Lua-Filter…</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Neue Datei…</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Projekt öffnen…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>Open Shared Project…</source>
        <translation>Geteiltes Projekt öffnen…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Welcome Window</source>
        <translation>Willkommensfenster</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Research Files…</source>
        <translation>Recherchedateien…</translation>
    </message>
    <message>
        <source>Word Document…</source>
        <translation>Word-Dokument…</translation>
    </message>
    <message>
        <source>Word Review…</source>
        <translation>Word-Überarbeitung…</translation>
    </message>
    <message>
        <source>Bring a reviewed copy back: its comments, replies and tracked changes land in the documents they belong to.</source>
        <translation>Eine überarbeitete Kopie zurückholen: Ihre Kommentare, Antworten und nachverfolgten Änderungen landen in den Dokumenten, zu denen sie gehören.</translation>
    </message>
    <message>
        <source>Markdown File…</source>
        <translation>Markdown-Datei…</translation>
    </message>
    <message>
        <source>Scrivener Project…</source>
        <translation>Scrivener-Projekt…</translation>
    </message>
    <message>
        <source>Script (Python / R)…</source>
        <translation>Skript (Python / R)…</translation>
    </message>
    <message>
        <source>Web Page…</source>
        <translation>Webseite…</translation>
    </message>
    <message>
        <source>Export Project as Template…</source>
        <translation>Projekt als Vorlage exportieren…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Kopie speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print Editor Text…</source>
        <translation>Editortext drucken…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy as Rich Text</source>
        <translation>Als formatierten Text kopieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation>Auswahl zum Suchen verwenden</translation>
    </message>
    <message>
        <source>Spelling and Grammar</source>
        <translation>Rechtschreibung und Grammatik</translation>
    </message>
    <message>
        <source>Show Spelling and Grammar</source>
        <translation>Rechtschreibung und Grammatik einblenden</translation>
    </message>
    <message>
        <source>Check Document Now</source>
        <translation>Dokument jetzt prüfen</translation>
    </message>
    <message>
        <source>Check Spelling While Typing</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Check Grammar With Spelling</source>
        <translation>Grammatik mit Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Correct Spelling Automatically</source>
        <translation>Rechtschreibung automatisch korrigieren</translation>
    </message>
    <message>
        <source>Find in Project…</source>
        <translation>Im Projekt suchen…</translation>
    </message>
    <message>
        <source>Replace in Project…</source>
        <translation>Im Projekt ersetzen…</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Aktuelle Suche sichern</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Element verschieben</translation>
    </message>
    <message>
        <source>Move Item Up</source>
        <translation>Element nach oben</translation>
    </message>
    <message>
        <source>Move Item Down</source>
        <translation>Element nach unten</translation>
    </message>
    <message>
        <source>Indent Item</source>
        <translation>Element einrücken</translation>
    </message>
    <message>
        <source>Outdent Item</source>
        <translation>Element ausrücken</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Corkboard + Editor</source>
        <translation>Pinnwand + Editor</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Arrange by Label</source>
        <translation>Nach Etikett anordnen</translation>
    </message>
    <message>
        <source>Arrange by Status</source>
        <translation>Nach Status anordnen</translation>
    </message>
    <message>
        <source>Outliner Mode</source>
        <translation>Gliederungsmodus</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>Befehlspalette…</translation>
    </message>
    <message>
        <source>Split Editor</source>
        <translation>Editor teilen</translation>
    </message>
    <message>
        <source>Third Pane</source>
        <translation>Dritter Bereich</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Binder</translation>
    </message>
    <message>
        <source>Show Binder</source>
        <translation>Binder einblenden</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <source>Show Format Bar</source>
        <translation>Formatleiste einblenden</translation>
    </message>
    <message>
        <source>Open Selected Item</source>
        <translation>Ausgewähltes Element öffnen</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Show Preview Window</source>
        <translation>Vorschaufenster einblenden</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau einblenden</translation>
    </message>
    <message>
        <source>Show References</source>
        <translation>Literatur einblenden</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>Inspektor einblenden</translation>
    </message>
    <message>
        <source>Comments &amp; Suggestions</source>
        <translation>Kommentare &amp; Vorschläge</translation>
    </message>
    <message>
        <source>Show Authorship Colours</source>
        <translation>Autorenfarben einblenden</translation>
    </message>
    <message>
        <source>Tint each passage of the live document in the colour of the co-author who wrote it.</source>
        <translation>Jede Passage des Live-Dokuments in der Farbe der Person einfärben, die sie geschrieben hat.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Increase Text Size</source>
        <translation>Text vergrößern</translation>
    </message>
    <message>
        <source>Decrease Text Size</source>
        <translation>Text verkleinern</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Textgröße zurücksetzen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Toggle Checkbox</source>
        <translation>Kontrollkästchen umschalten</translation>
    </message>
    <message>
        <source>Move Line Up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Move Line Down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Duplicate Line</source>
        <translation>Zeile duplizieren</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blockzitat</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Kommentar umschalten</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Add Wikilink</source>
        <translation>Wikilink einfügen</translation>
    </message>
    <message>
        <source>Add Footnote</source>
        <translation>Fußnote einfügen</translation>
    </message>
    <message>
        <source>Add Content Block</source>
        <translation>Inhaltsblock einfügen</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>An der Auswahl teilen</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Mit Auswahl als Titel teilen</translation>
    </message>
    <message>
        <source>Add Date</source>
        <translation>Datum einfügen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Paste CSV/TSV as Table</source>
        <translation>CSV/TSV als Tabelle einfügen</translation>
    </message>
    <message>
        <source>Format Table</source>
        <translation>Tabelle formatieren</translation>
    </message>
    <message>
        <source>Format All Tables</source>
        <translation>Alle Tabellen formatieren</translation>
    </message>
    <message>
        <source>Edit Table…</source>
        <translation>Tabelle bearbeiten…</translation>
    </message>
    <message>
        <source>Edit Equation…</source>
        <translation>Formel bearbeiten…</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add Horizontal Rule</source>
        <translation>Horizontale Linie einfügen</translation>
    </message>
    <message>
        <source>Add Page Break</source>
        <translation>Seitenumbruch einfügen</translation>
    </message>
    <message>
        <source>Restart Section Numbering</source>
        <translation>Abschnittsnummerierung neu beginnen</translation>
    </message>
    <message>
        <source>Clean Up Text</source>
        <translation>Text bereinigen</translation>
    </message>
    <message>
        <source>Clear Styles</source>
        <translation>Stile entfernen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Quick Open Document…</source>
        <translation>Dokument schnell öffnen…</translation>
    </message>
    <message>
        <source>Go To…</source>
        <translation>Gehe zu…</translation>
    </message>
    <message>
        <source>Go To Document</source>
        <translation>Gehe zu Dokument</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Previous Document</source>
        <translation>Vorheriges Dokument</translation>
    </message>
    <message>
        <source>Next Document</source>
        <translation>Nächstes Dokument</translation>
    </message>
    <message>
        <source>Bookmarks…</source>
        <translation>Lesezeichen…</translation>
    </message>
    <message>
        <source>Bookmark This Document</source>
        <translation>Lesezeichen für dieses Dokument</translation>
    </message>
    <message>
        <source>Graph View…</source>
        <translation>Graphansicht…</translation>
    </message>
    <message>
        <source>Today&apos;s Journal Entry</source>
        <translation>Heutiger Journaleintrag</translation>
    </message>
    <message>
        <source>Journal Panel</source>
        <translation>Journalbereich</translation>
    </message>
    <message>
        <source>Move to Velto Cloud…</source>
        <translation>In die Velto Cloud verschieben…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Re-scan Resources for Sync</source>
        <translation>Ressourcen für Synchronisierung neu einlesen</translation>
    </message>
    <message>
        <source>Files Deleted on Velto Cloud…</source>
        <translation>In der Velto Cloud gelöschte Dateien…</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Schnappschuss erstellen</translation>
    </message>
    <message>
        <source>Take Snapshot with Name…</source>
        <translation>Schnappschuss mit Namen erstellen…</translation>
    </message>
    <message>
        <source>Browse Snapshots…</source>
        <translation>Schnappschüsse durchsuchen…</translation>
    </message>
    <message>
        <source>File History</source>
        <translation>Dateiverlauf</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Auf gespeicherte Version zurücksetzen</translation>
    </message>
    <message>
        <source>Browse All Versions…</source>
        <translation>Alle Versionen durchsuchen…</translation>
    </message>
    <message>
        <source>Recover Synced Edits…</source>
        <translation>Synchronisierte Änderungen wiederherstellen…</translation>
    </message>
    <message>
        <source>Project Settings…</source>
        <translation>Projekteinstellungen…</translation>
    </message>
    <message>
        <source>Rename Project…</source>
        <translation>Projekt umbenennen…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Show Research Folder in File Manager</source>
        <translation>Rechercheordner im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Clean Up Unused Files…</source>
        <translation>Unbenutzte Dateien aufräumen…</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Run Research Script</source>
        <translation>Rechercheskript ausführen</translation>
    </message>
    <message>
        <source>Run Stale Scripts</source>
        <translation>Veraltete Skripte ausführen</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Kompositionsmodus</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Schreibmaschinen-Bildlauf</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Focused Writing</source>
        <translation>Fokussiertes Schreiben</translation>
    </message>
    <message>
        <source>Insert Template</source>
        <translation>Vorlage einfügen</translation>
    </message>
    <message>
        <source>Author Entry (YAML)</source>
        <translation>Autoreneintrag (YAML)</translation>
    </message>
    <message>
        <source>Add Starter Snippets to Templates…</source>
        <translation>Startbausteine zu Vorlagen hinzufügen…</translation>
    </message>
    <message>
        <source>Figures &amp; Tables…</source>
        <translation>Abbildungen &amp; Tabellen…</translation>
    </message>
    <message>
        <source>Name Index…</source>
        <translation>Namensregister…</translation>
    </message>
    <message>
        <source>Tag Index…</source>
        <translation>Schlagwortregister…</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>25 Minutes</source>
        <translation>25 Minuten</translation>
    </message>
    <message>
        <source>45 Minutes</source>
        <translation>45 Minuten</translation>
    </message>
    <message>
        <source>End Sprint</source>
        <translation>Sprint beenden</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Syntaxhervorhebung aktivieren</translation>
    </message>
    <message>
        <source>Nouns</source>
        <translation>Substantive</translation>
    </message>
    <message>
        <source>Verbs</source>
        <translation>Verben</translation>
    </message>
    <message>
        <source>Adjectives</source>
        <translation>Adjektive</translation>
    </message>
    <message>
        <source>Adverbs</source>
        <translation>Adverbien</translation>
    </message>
    <message>
        <source>Conjunctions</source>
        <translation>Konjunktionen</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Stilprüfung</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Stilprüfung aktivieren</translation>
    </message>
    <message>
        <source>Paused while a revision pass is on</source>
        <translation>Pausiert, solange ein Überarbeitungsdurchgang läuft</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Füllwörter</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Klischees</translation>
    </message>
    <message>
        <source>Redundancies</source>
        <translation>Redundanzen</translation>
    </message>
    <message>
        <source>Echoes</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Edit the Custom word list in Preferences ▸ Editor.</source>
        <translation>Die eigene Wortliste unter Einstellungen ▸ Editor bearbeiten.</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Literaturangabe aus DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Literaturangabe aus Zotero…</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Suggesting mode (Editing when off): snapshot the document, edit freely, then choose Show My Edits to mark everything you changed as reviewable suggestions.</source>
        <translation>Vorschlagsmodus (Bearbeiten, wenn aus): einen Schnappschuss des Dokuments erstellen, frei bearbeiten und dann „Meine Änderungen als Vorschläge zeigen“ wählen, um alles Geänderte als prüfbare Vorschläge zu markieren.</translation>
    </message>
    <message>
        <source>Show My Edits as Suggestions</source>
        <translation>Meine Änderungen als Vorschläge zeigen</translation>
    </message>
    <message>
        <source>Compare the document with the snapshot taken when Suggesting was turned on, and mark the difference as suggestions to review.</source>
        <translation>Das Dokument mit dem Schnappschuss vergleichen, der beim Einschalten von „Vorschlagen“ erstellt wurde, und den Unterschied als zu prüfende Vorschläge markieren.</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Einfache Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message>
        <source>Clean Up Tracked-Change Markup</source>
        <translation>Änderungsmarkierungen bereinigen</translation>
    </message>
    <message>
        <source>Accept every suggestion and strip any leftover markup — repairs a document whose CriticMarkup got corrupted.</source>
        <translation>Alle Vorschläge annehmen und übrig gebliebene Markierungen entfernen – repariert ein Dokument mit beschädigtem CriticMarkup.</translation>
    </message>
    <message>
        <source>Revision Mode</source>
        <translation>Überarbeitungsmodus</translation>
    </message>
    <message>
        <source>Pass 1 — Red</source>
        <translation>Durchgang 1 – Rot</translation>
    </message>
    <message>
        <source>Pass 2 — Blue</source>
        <translation>Durchgang 2 – Blau</translation>
    </message>
    <message>
        <source>Pass 3 — Green</source>
        <translation>Durchgang 3 – Grün</translation>
    </message>
    <message>
        <source>Pass 4 — Orange</source>
        <translation>Durchgang 4 – Orange</translation>
    </message>
    <message>
        <source>Pass 5 — Purple</source>
        <translation>Durchgang 5 – Violett</translation>
    </message>
    <message>
        <source>Remove Marks from This Document</source>
        <translation>Markierungen aus diesem Dokument entfernen</translation>
    </message>
    <message>
        <source>Remove All Revision Marks</source>
        <translation>Alle Überarbeitungsmarkierungen entfernen</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Pause Reading</source>
        <translation>Vorlesen anhalten</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Review Changes Bar</source>
        <translation>Leiste „Änderungen prüfen“</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Vorherige Änderung</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Änderung annehmen</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Änderung ablehnen</translation>
    </message>
    <message>
        <source>Mark as Reviewed</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Add Comment…</source>
        <translation>Kommentar hinzufügen…</translation>
    </message>
    <message>
        <source>Suggest Edit…</source>
        <translation>Änderung vorschlagen…</translation>
    </message>
    <message>
        <source>Import Review from PDF…</source>
        <translation>Überarbeitung aus PDF importieren…</translation>
    </message>
    <message>
        <source>Build Response to Reviewers</source>
        <translation>Antwort an die Gutachter erstellen</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Auswahl umschreiben…</translation>
    </message>
    <message>
        <source>Ask, Summarize, Review…</source>
        <translation>Fragen, zusammenfassen, prüfen…</translation>
    </message>
    <message>
        <source>Chat with AI…</source>
        <translation>Mit KI chatten…</translation>
    </message>
    <message>
        <source>AI Provider</source>
        <translation>KI-Anbieter</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Check Manuscript…</source>
        <translation>Manuskript prüfen…</translation>
    </message>
    <message>
        <source>Check Bibliography Health</source>
        <translation>Literaturverzeichnis prüfen</translation>
    </message>
    <message>
        <source>Project Health…</source>
        <translation>Projektzustand…</translation>
    </message>
    <message>
        <source>Compare Manuscript…</source>
        <translation>Manuskript vergleichen…</translation>
    </message>
    <message>
        <source>Compile Project…</source>
        <translation>Projekt kompilieren…</translation>
    </message>
    <message>
        <source>Export Selected Document…</source>
        <translation>Ausgewähltes Dokument exportieren…</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation>Erneut exportieren</translation>
    </message>
    <message>
        <source>Compile on Velto Cloud…</source>
        <translation>In der Velto Cloud kompilieren…</translation>
    </message>
    <message>
        <source>PDF (pandoc)</source>
        <translation>PDF (pandoc)</translation>
    </message>
    <message>
        <source>PDF (Quarto)</source>
        <translation>PDF (Quarto)</translation>
    </message>
    <message>
        <source>PDF (Typst)</source>
        <translation>PDF (Typst)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>LaTeX (.tex)</source>
        <translation>LaTeX (.tex)</translation>
    </message>
    <message>
        <source>Typst Source (.typ)</source>
        <translation>Typst-Quelltext (.typ)</translation>
    </message>
    <message>
        <source>EPUB (.epub)</source>
        <translation>EPUB (.epub)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Externe Werkzeuge einrichten…</translation>
    </message>
    <message>
        <source>Compile &amp; Preview Log…</source>
        <translation>Protokoll für Kompilieren &amp; Vorschau…</translation>
    </message>
    <message>
        <source>Every pandoc run (preview and compile) with its command line and output — for diagnosing tool issues.</source>
        <translation>Jeder pandoc-Lauf (Vorschau und Kompilieren) mit Befehlszeile und Ausgabe – zur Fehlersuche bei Werkzeugen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Velto Writer Help</source>
        <translation>Velto Writer-Hilfe</translation>
    </message>
    <message>
        <source>Tutorial: Your First Manuscript</source>
        <translation>Tutorial: Ihr erstes Manuskript</translation>
    </message>
    <message>
        <source>Explore the Example Project</source>
        <translation>Beispielprojekt erkunden</translation>
    </message>
    <message>
        <source>Velto Writer Website</source>
        <translation>Velto Writer-Website</translation>
    </message>
    <message>
        <source>Velto Writer Support</source>
        <translation>Velto Writer-Support</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Compile Tools &amp; Licenses…</source>
        <translation>Kompilierwerkzeuge &amp; Lizenzen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>About Velto Writer</source>
        <translation>Über Velto Writer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>No Recent Projects</source>
        <translation>Keine zuletzt geöffneten Projekte</translation>
    </message>
</context>
<context>
    <name>CompositionPaper</name>
    <message>
        <source>System</source>
        <translation type="unfinished">System</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionRoom</name>
    <message>
        <source>%1 of %2 words toward the %3 goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corkboard</name>
    <message>
        <source>Canvas</source>
        <translation type="unfinished">Leinwand</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation type="unfinished">Pinnwand</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation type="unfinished">Kein Status</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation type="unfinished">Kein Etikett</translation>
    </message>
    <message>
        <source>+ status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletionConfirmation</name>
    <message>
        <source>Empty the Trash?</source>
        <translation>Papierkorb leeren?</translation>
    </message>
    <message>
        <source>Delete %1 permanently?</source>
        <translation>%1 endgültig löschen?</translation>
    </message>
    <message>
        <source>Delete %1 items permanently?</source>
        <translation>%1 Elemente endgültig löschen?</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>They&apos;re removed from the project and can&apos;t be put back with Undo. Their files go to the system Trash.</source>
        <translation>Sie werden aus dem Projekt entfernt und lassen sich nicht mit „Rückgängig“ zurückholen. Ihre Dateien kommen in den Papierkorb des Systems.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DocumentSyncEvents</name>
    <message>
        <source>%1 was also changed on another device. Velto kept one version and saved the other in Project ▸ File History ▸ Recover Synced Edits….</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorFontMenus</name>
    <message>
        <source>System Monospaced (default)</source>
        <translation>Nichtproportionale Systemschrift (Standard)</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
</context>
<context>
    <name>EquationText</name>
    <message>
        <source>Fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation type="unfinished">Hochgestellt</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation type="unfinished">Tiefgestellt</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix (2×2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek: alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek: rho</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>LiveCoEditing</name>
    <message>
        <source>“%1” changed on the server while this computer held edits it had not sent. The server&apos;s text was adopted; your version is kept in the project&apos;s conflict copies.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveEditorMarks</name>
    <message>
        <source>%1 at line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selecting 1 character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selecting %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also editing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFileList</name>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished">Name</translation>
    </message>
</context>
<context>
    <name>OpenFilePreview</name>
    <message>
        <source>Empty document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview text yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutlineMode</name>
    <message>
        <source>Document</source>
        <translation type="unfinished">Dokument</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Velto Writer could not read its preferences file, so it starts with the standard settings: the settings, recent projects and window layouts kept in it are not restored. The damaged file was kept as %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto Writer could not read its preferences file %1 in %2, nor keep a copy of it, so it leaves that file as it is and starts with the standard settings: changes to them last until Velto Writer quits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSyncHost</name>
    <message>
        <source>You opened this project with a View link: you see the others’ changes as they make them, and nothing you do here reaches Velto Cloud. Ask the owner for an Edit link to write in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also changed by a collaborator while you edited it. The server’s version is shown; yours was kept as the conflict copy %2 (Project ▸ File History ▸ Recover Synced Edits…).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>What should change?</source>
        <translation>Was soll sich ändern?</translation>
    </message>
    <message>
        <source>Bibliography — %1 reference%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Sammlung umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rename File on Disk</source>
        <translation>Datei auf der Festplatte umbenennen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The binder title stays as it is. Markdown links and board references update automatically. Spaces and characters that break LaTeX or links become underscores.</source>
        <translation>Der Titel im Binder bleibt, wie er ist. Markdown-Links und Verweise auf Pinnwänden werden automatisch angepasst. Leerzeichen und Zeichen, die LaTeX oder Links stören, werden zu Unterstrichen.</translation>
    </message>
    <message>
        <source>(%1 items)</source>
        <translation>(%1 Elemente)</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Neues Dokument aus Vorlage</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Typst Document</source>
        <translation>Neues Typst-Dokument</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Neues Unterdokument</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Python Script</source>
        <translation>Neues Python-Skript</translation>
    </message>
    <message>
        <source>New R Script</source>
        <translation>Neues R-Skript</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Überschrift ohne Nummer</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Nicht verzeichnete Überschrift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
    <message>
        <source>Section (default)</source>
        <translation>Abschnitt (Standard)</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Zurücklegen</translation>
    </message>
    <message>
        <source>Put %1 Back</source>
        <translation>%1 zurücklegen</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Delete %1 Permanently</source>
        <translation>%1 endgültig löschen</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Neue Literaturdatei</translation>
    </message>
    <message>
        <source>Show New Files in Binder</source>
        <translation>Neue Dateien im Binder zeigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Open in Reading Pane</source>
        <translation>Im Lesebereich öffnen</translation>
    </message>
    <message>
        <source>Open in Split Editor</source>
        <translation>Im geteilten Editor öffnen</translation>
    </message>
    <message>
        <source>Open in Third Pane</source>
        <translation>Im dritten Bereich öffnen</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Vom Kompilieren ausschließen</translation>
    </message>
    <message>
        <source>Convert to Typst Document</source>
        <translation>In Typst-Dokument umwandeln</translation>
    </message>
    <message>
        <source>Convert to Markdown Document</source>
        <translation>In Markdown-Dokument umwandeln</translation>
    </message>
    <message>
        <source>Convert to Folder</source>
        <translation>In Ordner umwandeln</translation>
    </message>
    <message>
        <source>Convert to Document</source>
        <translation>In Dokument umwandeln</translation>
    </message>
    <message>
        <source>Remove from Project Bookmarks</source>
        <translation>Aus den Projektlesezeichen entfernen</translation>
    </message>
    <message>
        <source>Add to Project Bookmarks</source>
        <translation>Zu den Projektlesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation>Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Copy %1 Markdown Links</source>
        <translation>%1 Markdown-Links kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Rename File on Disk…</source>
        <translation>Datei auf der Festplatte umbenennen…</translation>
    </message>
    <message>
        <source>Name by Citation Key…</source>
        <translation>Nach Zitierschlüssel benennen…</translation>
    </message>
    <message>
        <source>Convert to PNG (for PDF compile)</source>
        <translation>In PNG umwandeln (für PDF-Kompilierung)</translation>
    </message>
    <message>
        <source>New Document Inside</source>
        <translation>Neues Dokument darin</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Neuer Ordner darin</translation>
    </message>
    <message>
        <source>New Sibling Document</source>
        <translation>Neues Dokument daneben</translation>
    </message>
    <message>
        <source>Import Research Files…</source>
        <translation>Recherchedateien importieren…</translation>
    </message>
    <message>
        <source>Set as Draft Folder</source>
        <translation>Als Entwurfsordner festlegen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Indent →</source>
        <translation>Einrücken →</translation>
    </message>
    <message>
        <source>← Outdent</source>
        <translation>← Ausrücken</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Move %1 To</source>
        <translation>%1 verschieben nach</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Kommentare: %1</translation>
    </message>
    <message>
        <source>Suggested edits: %1</source>
        <translation>Vorgeschlagene Änderungen: %1</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Vom Kompilieren ausgeschlossen</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notizen – werden nie kompiliert</translation>
    </message>
    <message>
        <source>In the cloud — not downloaded to this computer yet. It downloads when you open it.</source>
        <translation>In der Cloud – noch nicht auf diesen Computer geladen. Es wird beim Öffnen heruntergeladen.</translation>
    </message>
    <message>
        <source>Changed since the last export</source>
        <translation>Seit dem letzten Export geändert</translation>
    </message>
    <message>
        <source>Move Here</source>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Dotted Grid</source>
        <translation>Punktraster</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Kork</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papier (warm)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Schiefer (dunkel)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Eigene Farbe…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Bild…</translation>
    </message>
    <message>
        <source>Crop Image…</source>
        <translation>Bild zuschneiden…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Zuschnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Edit Note…</source>
        <translation>Notiz bearbeiten…</translation>
    </message>
    <message>
        <source>Add Note…</source>
        <translation>Notiz hinzufügen…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Go to Linked Research File</source>
        <translation>Zur verknüpften Recherchedatei gehen</translation>
    </message>
    <message>
        <source>Remove from Research Folder (Board Only)</source>
        <translation>Aus dem Rechercheordner entfernen (nur Pinnwand)</translation>
    </message>
    <message>
        <source>Add to Research Folder</source>
        <translation>Zum Rechercheordner hinzufügen</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Convert to Card</source>
        <translation>In Karte umwandeln</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Delete Objects from Board</source>
        <translation>Objekte von der Pinnwand löschen</translation>
    </message>
    <message>
        <source>Delete from Board</source>
        <translation>Von der Pinnwand löschen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation>Kein Etikett</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation>Kein Status</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set as Document Title</source>
        <translation>Als Dokumenttitel festlegen</translation>
    </message>
    <message>
        <source>Split at Selection</source>
        <translation>An der Auswahl teilen</translation>
    </message>
    <message>
        <source>Split with Selection as Title</source>
        <translation>Mit Auswahl als Titel teilen</translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation>Auswahl umschreiben…</translation>
    </message>
    <message>
        <source>Print Editor Text</source>
        <translation>Editortext drucken</translation>
    </message>
    <message>
        <source>Accept Change</source>
        <translation>Änderung annehmen</translation>
    </message>
    <message>
        <source>Reject Change</source>
        <translation>Änderung ablehnen</translation>
    </message>
    <message>
        <source>Accept All Changes</source>
        <translation>Alle Änderungen annehmen</translation>
    </message>
    <message>
        <source>Reject All Changes</source>
        <translation>Alle Änderungen ablehnen</translation>
    </message>
    <message>
        <source>Full Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Einfache Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>No Guesses Found</source>
        <translation>Keine Vorschläge gefunden</translation>
    </message>
    <message>
        <source>Ignore Spelling</source>
        <translation>Schreibweise ignorieren</translation>
    </message>
    <message>
        <source>Learn Spelling</source>
        <translation>Schreibweise lernen</translation>
    </message>
    <message>
        <source>unreferenced</source>
        <translation>nicht referenziert</translation>
    </message>
    <message>
        <source>No Target</source>
        <translation>Kein Ziel</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Select in Binder</source>
        <translation>Im Binder auswählen</translation>
    </message>
    <message>
        <source>Edit Synopsis</source>
        <translation>Synopsis bearbeiten</translation>
    </message>
    <message>
        <source>Writing Target</source>
        <translation>Schreibziel</translation>
    </message>
    <message>
        <source>Total words in this folder</source>
        <translation>Wörter insgesamt in diesem Ordner</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Wortzahl</translation>
    </message>
    <message>
        <source>%1% of %2-word goal</source>
        <translation>%1 % des Ziels von %2 Wörtern</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: %1</source>
        <translation>Die Datei konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>A file is already back at that place — nothing was replaced.</source>
        <translation>An dieser Stelle liegt schon wieder eine Datei – nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file: the chosen file is not a regular file.</source>
        <translation>Die Datei konnte nicht kopiert werden: Die gewählte Datei ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Add a prompt…</source>
        <translation>Anweisung hinzufügen…</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Open “%1”?</source>
        <translation>„%1“ öffnen?</translation>
    </message>
    <message>
        <source>The folder %1 opens in the file manager.</source>
        <translation>Der Ordner %1 wird im Dateimanager geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 opens in the application your desktop uses for it.</source>
        <translation>Die Datei %1 wird mit dem Programm geöffnet, das Ihr Desktop dafür verwendet.</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>Velto templates (*.veltotemplate)</source>
        <translation>Velto-Vorlagen (*.veltotemplate)</translation>
    </message>
    <message>
        <source>“%1” runs Lua filters that are not part of Velto Writer:</source>
        <translation>„%1“ führt Lua-Filter aus, die nicht zu Velto Writer gehören:</translation>
    </message>
    <message>
        <source>Pandoc runs these files as programs each time a project made from the template is compiled. Import it only if you trust where it came from.</source>
        <translation>Pandoc führt diese Dateien bei jeder Kompilierung eines Projekts aus dieser Vorlage als Programme aus. Importieren Sie sie nur, wenn Sie ihrer Herkunft vertrauen.</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Trotzdem importieren</translation>
    </message>
    <message>
        <source>Clichés</source>
        <translation>Klischees</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>ReplyExcerpt</name>
    <message>
        <source>Showing the first %1 of %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanes</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Tools &amp; Storage</source>
        <translation>Werkzeuge &amp; Speicher</translation>
    </message>
</context>
<context>
    <name>SyncStatusPresentation</name>
    <message>
        <source>Edits save automatically and sync to your other devices — click to sync now</source>
        <translation>Änderungen werden automatisch gespeichert und mit Ihren anderen Geräten synchronisiert – klicken, um jetzt zu synchronisieren</translation>
    </message>
    <message>
        <source>Edits save automatically — click to save now</source>
        <translation>Änderungen werden automatisch gespeichert – klicken, um jetzt zu speichern</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Last synced </source>
        <translation>Zuletzt synchronisiert um </translation>
    </message>
    <message>
        <source>Last saved </source>
        <translation>Zuletzt gespeichert um </translation>
    </message>
    <message>
        <source> — click to sync now</source>
        <translation> – klicken, um jetzt zu synchronisieren</translation>
    </message>
    <message>
        <source> — click to save now</source>
        <translation> – klicken, um jetzt zu speichern</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Changes Not Sent</source>
        <translation>Änderungen nicht gesendet</translation>
    </message>
    <message>
        <source>Sync Stopped</source>
        <translation>Synchronisierung angehalten</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Neuer Versuch…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Velto Cloud didn’t take the last changes</source>
        <translation>Velto Cloud hat die letzten Änderungen nicht angenommen</translation>
    </message>
    <message>
        <source>Velto Cloud can’t be reached</source>
        <translation>Velto Cloud ist nicht erreichbar</translation>
    </message>
    <message>
        <source> — your edits are kept on this computer and sync when it is back.</source>
        <translation> – Ihre Änderungen bleiben auf diesem Computer und werden synchronisiert, sobald die Verbindung zurück ist.</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished">Standard</translation>
    </message>
</context>
<context>
    <name>WorkingCopyClaim</name>
    <message>
        <source>This shared project is also open in another copy of Velto Writer (%1). Both copies save into the same local working copy and keep overwriting each other&apos;s files. Quit one of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WritingPresets</name>
    <message>
        <source>Markdown Native</source>
        <translation>Markdown pur</translation>
    </message>
    <message>
        <source>In Between</source>
        <translation>Dazwischen</translation>
    </message>
    <message>
        <source>Word-Like</source>
        <translation>Wie Word</translation>
    </message>
    <message>
        <source>For writers at home in plain text: all Markdown syntax visible, line numbers and file extensions shown, nothing rendered in place, straight quotes, every tracked change in full.</source>
        <translation>Für alle, die in reinem Text zu Hause sind: die ganze Markdown-Syntax sichtbar, Zeilennummern und Dateiendungen angezeigt, nichts an Ort und Stelle gerendert, gerade Anführungszeichen, jede nachverfolgte Änderung vollständig.</translation>
    </message>
    <message>
        <source>Clean text with the format bar; the paragraph you&apos;re editing shows its Markdown. Math and citations render, quotes and dashes are curled, tracked changes show in Simple Markup.</source>
        <translation>Sauberer Text mit Formatleiste; der Absatz, den Sie bearbeiten, zeigt sein Markdown. Formeln und Zitate werden gerendert, Anführungszeichen und Striche typografisch, nachverfolgte Änderungen als einfache Markierungen.</translation>
    </message>
    <message>
        <source>Closest to Word: formatting shown, Markdown syntax never, with the format bar, math, citations and tables rendered, spelling autocorrected, tracked changes in Simple Markup.</source>
        <translation>Am nächsten an Word: Formatierung sichtbar, Markdown-Syntax nie, mit Formatleiste, gerenderten Formeln, Zitaten und Tabellen, automatischer Rechtschreibkorrektur und nachverfolgten Änderungen als einfache Markierungen.</translation>
    </message>
    <message>
        <source>Your own mix of editor settings. Choose a style to set them all to one of the presets; you can still change any switch afterwards.</source>
        <translation>Ihre eigene Mischung aus Editoreinstellungen. Wählen Sie einen Stil, um alle auf eine Vorgabe zu setzen; jeden Schalter können Sie danach noch ändern.</translation>
    </message>
</context>
<context>
    <name>velto::AcknowledgementsView</name>
    <message>
        <source>Compile Tools &amp; Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing, organizing, and citing work on their own. Compiling and exporting — PDF, Word, HTML, EPUB — and the rendered preview are done by external, open-source command-line tools. Install the ones you need with your package manager, then point Velto Writer at them in Edit ▸ Preferences… ▸ Compile. Compile ▸ Set Up External Tools… shows what&apos;s currently found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads documents aloud (Review ▸ Read Aloud).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open source &amp; licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tools above are independent, open-source programs that Velto Writer runs as separate processes; each stays under its own license: pandoc and pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), TeX Live (LPPL and other free licenses), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer runs these npm packages itself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AddLinkDialog</name>
    <message>
        <source>Add Link</source>
        <translation type="unfinished">Link einfügen</translation>
    </message>
    <message>
        <source>The address opens in your browser on double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>velto::AdvancedTab</name>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Wählen…</translation>
    </message>
    <message>
        <source>Defaults file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the defaults file decide everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto then passes only the assembled text, the citations (unless the file runs citeproc itself), the output path and your extra arguments — no cross-reference filter, Lua filters, numbering, contents, engine or template of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. -V geometry:margin=1in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pandoc Command…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command this card runs, to copy into a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project’s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None — a path, or a name like pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the project’s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a pandoc defaults file for this card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation type="unfinished">Defaults-Dateien (*.yaml *.yml *.json);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPane</name>
    <message>
        <source>What the assistant does here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite the Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a passage in the editor, then rewrite it here. The suggestion is shown as a diff against what you wrote — nothing changes until you accept it. With nothing selected, the whole open document is sent, on confirmation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite Selection…</source>
        <translation type="unfinished">Auswahl umschreiben…</translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanel</name>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked: the whole manuscript. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the generated text directly; turn off to read it as Markdown again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Stop this request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Claude&apos;s answer, then click here to bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use as Synopsis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd as Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Claude (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AssistantPanelState</name>
    <message>
        <source>%1 documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened in Claude with the prompt filled in — press Return there, then Paste Reply to bring the answer back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The text is on your clipboard instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard is empty — copy Claude&apos;s answer first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as this document&apos;s synopsis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AssistantParts</name>
    <message>
        <source>Message the assistant…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::AssistantProviderMenu</name>
    <message>
        <source>Where the assistant sends text — a local model stays on this computer; a remote one is noted.</source>
        <translation>Wohin der Assistent Text sendet – ein lokales Modell bleibt auf diesem Computer; ein entferntes wird gekennzeichnet.</translation>
    </message>
</context>
<context>
    <name>velto::AssistantSettingsPane</name>
    <message>
        <source>Enable writing assistant</source>
        <translation>Schreibassistent aktivieren</translation>
    </message>
    <message>
        <source>Assistant:</source>
        <translation>Assistent:</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Propose edits as tracked suggestions</source>
        <translation>Änderungen als nachverfolgte Vorschläge einbringen</translation>
    </message>
    <message>
        <source>Rewrites:</source>
        <translation>Umschreiben:</translation>
    </message>
    <message>
        <source>Rewrite prompts:</source>
        <translation>Anweisungen zum Umschreiben:</translation>
    </message>
    <message>
        <source>How it works:</source>
        <translation>So funktioniert es:</translation>
    </message>
    <message>
        <source>Claude command:</source>
        <translation>Claude-Befehl:</translation>
    </message>
    <message>
        <source>Codex command:</source>
        <translation>Codex-Befehl:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>Server-URL:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>API-Schlüssel:</translation>
    </message>
    <message>
        <source>API URL:</source>
        <translation>API-URL:</translation>
    </message>
    <message>
        <source>API key:</source>
        <translation>API-Schlüssel:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>List the models the server offers</source>
        <translation>Die Modelle auflisten, die der Server anbietet</translation>
    </message>
    <message>
        <source>No models found</source>
        <translation>Keine Modelle gefunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>velto::AttachmentMenuView</name>
    <message>
        <source>Photos and videos (%1)</source>
        <translation>Fotos und Videos (%1)</translation>
    </message>
    <message>
        <source>Choose Photo or Video</source>
        <translation>Foto oder Video wählen</translation>
    </message>
    <message>
        <source>Choose Photo or Video…</source>
        <translation>Foto oder Video wählen…</translation>
    </message>
    <message>
        <source>Add Link…</source>
        <translation>Link hinzufügen…</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
</context>
<context>
    <name>velto::BinderRowDelegate</name>
    <message>
        <source>The draft folder: what Compile builds and where new writing goes. To use a different folder, right-click it and choose Set as Draft Folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::BinderSidebar</name>
    <message>
        <source>New document (Ctrl+N) — click the arrow for child documents, folders, and templates</source>
        <translation>Neues Dokument (Strg+N) – über den Pfeil Unterdokumente, Ordner und Vorlagen</translation>
    </message>
    <message>
        <source>Import research files (figures, PDFs, data…)</source>
        <translation>Recherchedateien importieren (Abbildungen, PDFs, Daten…)</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle ausklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <source>Show the corkboard beside the editor</source>
        <translation>Pinnwand neben dem Editor zeigen</translation>
    </message>
    <message>
        <source>New Bibliography File</source>
        <translation>Neue Literaturdatei</translation>
    </message>
    <message>
        <source>Open Bibliography Folder</source>
        <translation>Literaturordner öffnen</translation>
    </message>
    <message>
        <source>Refresh Reference List</source>
        <translation>Literaturliste aktualisieren</translation>
    </message>
    <message>
        <source>Reference from DOI…</source>
        <translation>Literaturangabe aus DOI…</translation>
    </message>
    <message>
        <source>Reference from Zotero…</source>
        <translation>Literaturangabe aus Zotero…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files…</source>
        <translation>Externe Literaturdateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add External Bibliography Files</source>
        <translation>Externe Literaturdateien hinzufügen</translation>
    </message>
    <message>
        <source>Bibliographies (*.bib *.json)</source>
        <translation>Literaturverzeichnisse (*.bib *.json)</translation>
    </message>
    <message>
        <source>Attached external files</source>
        <translation>Angehängte externe Dateien</translation>
    </message>
    <message>
        <source>Detach </source>
        <translation>Lösen: </translation>
    </message>
    <message>
        <source>Detach All External Files</source>
        <translation>Alle externen Dateien lösen</translation>
    </message>
    <message>
        <source>Read bibliography files from outside this project?</source>
        <translation>Literaturdateien von außerhalb dieses Projekts lesen?</translation>
    </message>
    <message>
        <source>The project lists files that were not chosen on this computer:

%1

Read them only if you trust where the project came from.</source>
        <translation>Das Projekt nennt Dateien, die nicht auf diesem Computer gewählt wurden:

%1

Lesen Sie sie nur, wenn Sie der Herkunft des Projekts vertrauen.</translation>
    </message>
    <message>
        <source>Read Files</source>
        <translation>Dateien lesen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Collapse all (Ctrl+Alt+←)</source>
        <translation>Alle einklappen (Strg+Alt+←)</translation>
    </message>
    <message>
        <source>Expand all draft sections (Ctrl+Alt+→) — special folders stay closed</source>
        <translation>Alle Entwurfsabschnitte ausklappen (Strg+Alt+→) – besondere Ordner bleiben geschlossen</translation>
    </message>
    <message>
        <source>Research is already up to date — every file on disk is listed in the binder.</source>
        <translation>Die Recherche ist schon aktuell – jede Datei auf der Festplatte steht im Binder.</translation>
    </message>
    <message>
        <source>No saved searches</source>
        <translation>Keine gesicherten Suchen</translation>
    </message>
    <message>
        <source>Save Current Search</source>
        <translation>Aktuelle Suche sichern</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>velto::BinderTextDocument</name>
    <message>
        <source>The document has no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 lies outside the project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has been changed by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is still downloading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another version of %1 is on disk and could not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::BoardSwitcher</name>
    <message>
        <source>Switch the left pane between Corkboard and Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation type="unfinished">Pinnwand</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished">Gliederung</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation type="unfinished">Kartengröße</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation type="unfinished">Kartengröße (Doppelklick setzt zurück)</translation>
    </message>
</context>
<context>
    <name>velto::BookmarksSheet</name>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Click to preview below · double-click to open</source>
        <translation>Klicken für eine Vorschau unten · Doppelklick zum Öffnen</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>No bookmarks yet — bookmark the open document above, or add a URL.</source>
        <translation>Noch keine Lesezeichen – oben ein Lesezeichen für das offene Dokument setzen oder eine URL hinzufügen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Remove “%1”</source>
        <translation>„%1“ entfernen</translation>
    </message>
    <message>
        <source>Bookmark “%1”</source>
        <translation>Lesezeichen für „%1“</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
</context>
<context>
    <name>velto::BottomBar</name>
    <message>
        <source>Install pandoc with: sudo apt install pandoc</source>
        <translation>pandoc installieren mit: sudo apt install pandoc</translation>
    </message>
    <message>
        <source>Install a LaTeX engine with: sudo apt install texlive-xetex texlive-fonts-recommended lmodern — or choose a Typst card once Typst is installed</source>
        <translation>Eine LaTeX-Engine installieren mit: sudo apt install texlive-xetex texlive-fonts-recommended lmodern – oder eine Typst-Karte wählen, sobald Typst installiert ist</translation>
    </message>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Externe Werkzeuge einrichten…</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Named sets of compile settings — journal, proposal, reading draft</source>
        <translation>Benannte Sätze von Kompiliereinstellungen – Zeitschrift, Antrag, Leseexemplar</translation>
    </message>
    <message>
        <source>No PDF engine (LaTeX or Typst) found</source>
        <translation>Keine PDF-Engine (LaTeX oder Typst) gefunden</translation>
    </message>
    <message>
        <source>pandoc not found</source>
        <translation>pandoc nicht gefunden</translation>
    </message>
    <message>
        <source>Install it (Set Up External Tools… shows how), or choose pandoc under Options ▸ Output ▸ Renderer.</source>
        <translation>Installieren Sie es („Externe Werkzeuge einrichten…“ zeigt wie) oder wählen Sie pandoc unter Optionen ▸ Ausgabe ▸ Renderer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>%1 not installed: nothing compiles</source>
        <translation>%1 nicht installiert: Nichts wird kompiliert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>In This Project</source>
        <translation>In diesem Projekt</translation>
    </message>
    <message>
        <source>Delete from Project</source>
        <translation>Aus dem Projekt löschen</translation>
    </message>
    <message>
        <source>No saved profiles</source>
        <translation>Keine gesicherten Profile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save Current Settings as…</source>
        <translation>Aktuelle Einstellungen sichern als…</translation>
    </message>
    <message>
        <source>Save to Project as…</source>
        <translation>Im Projekt sichern als…</translation>
    </message>
    <message>
        <source>Show Hidden Card</source>
        <translation>Verborgene Karte zeigen</translation>
    </message>
</context>
<context>
    <name>velto::CanvasPane</name>
    <message>
        <source>Dotted Grid</source>
        <translation>Punktraster</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Kork</translation>
    </message>
    <message>
        <source>Paper (warm)</source>
        <translation>Papier (warm)</translation>
    </message>
    <message>
        <source>Slate (dark)</source>
        <translation>Schiefer (dunkel)</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Custom Colour…</source>
        <translation>Eigene Farbe…</translation>
    </message>
    <message>
        <source>Image…</source>
        <translation>Bild…</translation>
    </message>
    <message>
        <source>Cork is the classic board; Paper is a warm cream, Slate a cool dark. Custom is any colour, Image is your own picture (scaled to fill). Also in the board&apos;s palette menu.</source>
        <translation>Kork ist die klassische Pinnwand; Papier ist ein warmes Creme, Schiefer ein kühles Dunkel. Eigene Farbe ist jede Farbe, Bild ist Ihr eigenes Bild (füllend skaliert). Auch im Palettenmenü der Pinnwand.</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Canvas:</source>
        <translation>Leinwand:</translation>
    </message>
    <message>
        <source>Show the dotted grid</source>
        <translation>Punktraster zeigen</translation>
    </message>
    <message>
        <source>The dots are a visual guide only — objects are never snapped to them.</source>
        <translation>Die Punkte sind nur eine Sehhilfe – Objekte rasten nie daran ein.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Also the slider at the bottom-right of the board</source>
        <translation>Auch der Schieberegler unten rechts auf der Pinnwand</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>New sticky notes:</source>
        <translation>Neue Haftnotizen:</translation>
    </message>
    <message>
        <source>New connectors:</source>
        <translation>Neue Verbinder:</translation>
    </message>
    <message>
        <source>Draw an arrowhead</source>
        <translation>Pfeilspitze zeichnen</translation>
    </message>
    <message>
        <source>Off gives plain lines — the usual choice for a mind map, where the link matters more than its direction. Arrange as Mind Map always uses plain lines.</source>
        <translation>Aus ergibt einfache Linien – die übliche Wahl für eine Mindmap, bei der die Verbindung mehr zählt als ihre Richtung. „Als Mindmap anordnen“ nutzt immer einfache Linien.</translation>
    </message>
    <message>
        <source>Cross-references (@fig, @sec, @tbl…)</source>
        <translation>Querverweise (@fig, @sec, @tbl…)</translation>
    </message>
    <message>
        <source>Document &amp; research links ([[wikilinks]], markdown links)</source>
        <translation>Dokument- und Recherchelinks ([[Wikilinks]], Markdown-Links)</translation>
    </message>
    <message>
        <source>Index research notes&apos; figures and labels</source>
        <translation>Abbildungen und Marken der Recherchenotizen erfassen</translation>
    </message>
    <message>
        <source>Which links the reference map draws connectors from. Research notes let a @fig: defined outside the draft still connect; binary images and PDFs are never read.</source>
        <translation>Aus welchen Verweisen die Verweiskarte Verbinder zeichnet. Mit Recherchenotizen wird auch ein außerhalb des Entwurfs definiertes @fig: verbunden; Binärbilder und PDFs werden nie gelesen.</translation>
    </message>
    <message>
        <source>Map the manuscript:</source>
        <translation>Manuskript kartieren:</translation>
    </message>
</context>
<context>
    <name>velto::CanvasSettingsTab</name>
    <message>
        <source>Canvas Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The freeform board&apos;s surface for this project. Saved with the project so it travels and syncs. Individual boards can still override this from their palette menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation type="unfinished">Bild wählen…</translation>
    </message>
    <message>
        <source>Choose a picture for the canvas background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Entfernen</translation>
    </message>
    <message>
        <source>Save the project to a folder first, then choose an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CardCanvas</name>
    <message>
        <source>New Card</source>
        <translation type="unfinished">Neue Karte</translation>
    </message>
    <message>
        <source>Double-click to open in the default app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New document here (right-click for a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CardMenuRules</name>
    <message>
        <source>Show Contents</source>
        <translation>Inhalt zeigen</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Open in Quick Reference Window</source>
        <translation>Im Schnellreferenzfenster öffnen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Exclude from Compile</source>
        <translation>Vom Kompilieren ausschließen</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>New Document from Template</source>
        <translation>Neues Dokument aus Vorlage</translation>
    </message>
    <message>
        <source>New Child Document</source>
        <translation>Neues Unterdokument</translation>
    </message>
    <message>
        <source>New Folder Inside</source>
        <translation>Neuer Ordner darin</translation>
    </message>
</context>
<context>
    <name>velto::CardRow</name>
    <message>
        <source>Export cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Card…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Duplizieren</translation>
    </message>
    <message>
        <source>Delete Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ChatPanel</name>
    <message>
        <source>Use project &amp;context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase this project&apos;s chat history (kept in the configuration folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a local search index of the manuscript, notes, PDFs, and Word files. Only relevant passages are sent with a question; refresh after editing or importing files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing stays on this computer. Relevant excerpts are retrieved only when you ask a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the &amp;whole manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked: search the whole draft and Research for each question. Unticked: only the documents selected in the binder — Ctrl-click several, or select a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Stop this request; no answer is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a server for this message. Tool arguments go to the server and its result goes to your assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External MCP &amp;Servers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert at Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert as Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished">Kopieren</translation>
    </message>
</context>
<context>
    <name>velto::ChatPanelState</name>
    <message>
        <source>Off: answers draw only on this conversation and the model&apos;s general knowledge — nothing from your project files is read or sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: the whole manuscript — the passages of your draft and Research most relevant to each question are found by a local search (no extra tokens) and sent with it. The files used are listed under each reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: the document selected in the binder, sent with each question. Ctrl-click more documents, or select a folder, to ask about several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: the %1 documents selected in the binder, sent with each question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> indexed locally · %1 PDFs · %2 Word files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 Word file(s) couldn’t be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading and indexing locally…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat needs a two-way provider — choose Claude Code, a local model, or an API key in Edit ▸ Preferences… ▸ Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled — no answer was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project indexed locally. Ask a question to retrieve relevant passages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable project text was found to index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a document first — there&apos;s no cursor to insert at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted as a suggestion — review it in the inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted at the cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CitationHover</name>
    <message>
        <source>Show in Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CiteKeyNamingDialog</name>
    <message>
        <source>Name by Citation Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames %1 after a reference in your bibliography. The binder title stays; links and boards follow the new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Umbenennen</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CloudCompileDialog</name>
    <message>
        <source>Compile on Velto Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Compiled File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF &amp;engine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Authors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of &amp;contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number the sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manuscript of this shared project is compiled by Velto Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is sent to Velto Cloud as one package, compiled there with the manuscript, and discarded afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Not compiled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled; not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled, but “%1” could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typeset with %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CloudTrashSheet</name>
    <message>
        <source>Files Deleted on Velto Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back returns a file to the project and the binder, and so to Velto Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
    <message>
        <source>This project is not shared through Velto Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept on this computer in “%1” when they went from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is kept here: no file deleted on Velto Cloud had to be set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation type="unfinished">Zurücklegen</translation>
    </message>
    <message>
        <source>Return it to the project and the binder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished">Zeigen</translation>
    </message>
    <message>
        <source>Show it in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CollectionsPane</name>
    <message>
        <source>Collections</source>
        <translation type="unfinished">Sammlungen</translation>
    </message>
    <message>
        <source>Remove Collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ColourWell</name>
    <message>
        <source>Custom colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CommandPaletteDialog</name>
    <message>
        <source>Type a command…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation type="unfinished">Zuletzt verwendet</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::CompileDialog</name>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Compile “%1”</source>
        <translation>„%1“ kompilieren</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Save the sheet&apos;s current settings as a card of your own</source>
        <translation>Die aktuellen Einstellungen als eigene Karte sichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Save Compile Profile</source>
        <translation>Kompilierprofil sichern</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now — with the project, so it travels to every computer and co-author.

Name</source>
        <translation>Sichert Format, Renderer, Vorlage, Zitierstil und Optionen im jetzigen Zustand – mit dem Projekt, sodass es auf jeden Computer und zu allen Mitautoren mitkommt.

Name</translation>
    </message>
    <message>
        <source>Saves the format, renderer, template, citation style, and options as they are now.

Name</source>
        <translation>Sichert Format, Renderer, Vorlage, Zitierstil und Optionen im jetzigen Zustand.

Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Set Up External Tools</source>
        <translation>Externe Werkzeuge einrichten</translation>
    </message>
    <message>
        <source>Velto Writer compiles with pandoc, and makes PDFs with a LaTeX engine or Typst. On Debian and Ubuntu, install them in a terminal:</source>
        <translation>Velto Writer kompiliert mit pandoc und erzeugt PDFs mit einer LaTeX-Engine oder Typst. Unter Debian und Ubuntu installieren Sie sie im Terminal:</translation>
    </message>
    <message>
        <source>Close this message once they are installed: the compile window looks for them again.</source>
        <translation>Schließen Sie diese Meldung nach der Installation: Das Kompilierfenster sucht dann erneut danach.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>velto::CompilePane</name>
    <message>
        <source>Set Up External Tools…</source>
        <translation>Externe Werkzeuge einrichten…</translation>
    </message>
    <message>
        <source>The guided panel: detects every tool, shows install commands, and explains where each was found</source>
        <translation>Der geführte Bereich: erkennt jedes Werkzeug, zeigt Installationsbefehle und erklärt, wo jedes gefunden wurde</translation>
    </message>
    <message>
        <source>Offer the Typst renderer</source>
        <translation>Typst-Renderer anbieten</translation>
    </message>
    <message>
        <source>Offer the Quarto renderer</source>
        <translation>Quarto-Renderer anbieten</translation>
    </message>
    <message>
        <source>Prefer the bundled tools</source>
        <translation>Mitgelieferte Werkzeuge bevorzugen</translation>
    </message>
    <message>
        <source>Use the tools included with Velto Writer even when copies are installed elsewhere on this computer. A custom path still wins.</source>
        <translation>Die mit Velto Writer gelieferten Werkzeuge verwenden, auch wenn anderswo auf diesem Computer Kopien installiert sind. Ein eigener Pfad hat weiterhin Vorrang.</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Werkzeuge:</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>Engine for the pandoc renderer&apos;s PDF output; the Typst renderer always uses typst</source>
        <translation>PDF-Engine für die Ausgabe des pandoc-Renderers; der Typst-Renderer verwendet immer typst</translation>
    </message>
    <message>
        <source>PDF engine:</source>
        <translation>PDF-Engine:</translation>
    </message>
    <message>
        <source>Default CSL style:</source>
        <translation>Standard-CSL-Stil:</translation>
    </message>
    <message>
        <source>pandoc default (Chicago)</source>
        <translation>pandoc-Standard (Chicago)</translation>
    </message>
    <message>
        <source>Citation style for previews and compiles (projects can override it). Download styles from the Zotero style repository (.csl files).</source>
        <translation>Zitierstil für Vorschau und Kompilieren (Projekte können ihn ersetzen). Stile gibt es im Zotero-Stilverzeichnis (.csl-Dateien).</translation>
    </message>
    <message>
        <source>Quarto Python:</source>
        <translation>Quarto-Python:</translation>
    </message>
    <message>
        <source>auto-detected</source>
        <translation>automatisch erkannt</translation>
    </message>
    <message>
        <source>Python for Quarto&apos;s Jupyter engine (a conda/venv interpreter with jupyter + matplotlib). Leave blank to auto-detect.</source>
        <translation>Python für die Jupyter-Engine von Quarto (ein conda-/venv-Interpreter mit jupyter + matplotlib). Leer lassen für automatische Erkennung.</translation>
    </message>
    <message>
        <source>PNG (300 dpi)</source>
        <translation>PNG (300 dpi)</translation>
    </message>
    <message>
        <source>SVG (vector)</source>
        <translation>SVG (Vektor)</translation>
    </message>
    <message>
        <source>Format for figures the Run command produces from research scripts — comes with running research scripts</source>
        <translation>Format der Abbildungen, die der Ausführen-Befehl aus Rechercheskripten erzeugt – gilt beim Ausführen von Rechercheskripten</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Abbildungen:</translation>
    </message>
    <message>
        <source>Snapshot the manuscript on compile</source>
        <translation>Beim Kompilieren einen Schnappschuss des Manuskripts erstellen</translation>
    </message>
    <message>
        <source>Every compiled file gets a snapshot of the text that produced it, labelled with the format and date — so Compare Manuscript can answer “what changed since we submitted?” months later. An unchanged manuscript is skipped, so compiling twice to fix a citation style doesn’t leave two.</source>
        <translation>Jede kompilierte Datei erhält einen Schnappschuss des Texts, aus dem sie entstand, mit Format und Datum – so beantwortet „Manuskript vergleichen“ auch Monate später die Frage „Was hat sich seit der Einreichung geändert?“. Ein unverändertes Manuskript wird übersprungen; zweimal kompilieren, um einen Zitierstil zu korrigieren, hinterlässt also nicht zwei.</translation>
    </message>
    <message>
        <source>Log preview &amp; compile inputs</source>
        <translation>Eingaben von Vorschau &amp; Kompilieren protokollieren</translation>
    </message>
    <message>
        <source>Writes the exact markdown piped to pandoc — and the full command line — for every HTML preview, PDF preview, and compile, so you can see precisely what each tool received. Off by default; kept as one “latest” pair per tool in the folder below, readable by you alone.</source>
        <translation>Schreibt für jede HTML-Vorschau, PDF-Vorschau und Kompilierung genau das an pandoc übergebene Markdown – und die vollständige Befehlszeile –, damit Sie sehen, was jedes Werkzeug erhalten hat. Standardmäßig aus; pro Werkzeug als ein „neuestes“ Paar im Ordner unten aufbewahrt, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Show Logs in File Manager</source>
        <translation>Protokolle im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>velto::CompileSettingsTab</name>
    <message>
        <source>Compile Command (pandoc)</source>
        <translation>Kompilierbefehl (pandoc)</translation>
    </message>
    <message>
        <source>Drive compile and preview with pandoc Defaults files — their `filters:` list sets filter and citeproc ORDER, and they can carry any pandoc option. A file inside the project travels and syncs; an absolute path can be a shared file reused across projects.</source>
        <translation>Kompilieren und Vorschau über pandoc-Defaults-Dateien steuern – ihre Liste `filters:` legt die REIHENFOLGE von Filtern und citeproc fest, und sie können jede pandoc-Option enthalten. Eine Datei im Projekt reist mit und wird synchronisiert; ein absoluter Pfad kann eine gemeinsame Datei für mehrere Projekte sein.</translation>
    </message>
    <message>
        <source>Lua filters</source>
        <translation>Lua-Filter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Run on every compile and preview of this project, in this order, after pandoc-crossref and before citeproc. Built-in filters ship with Velto Writer and work on every device; a filter kept as a document in Templates ▸ Lua Filters syncs with the project and can be edited; a file elsewhere on this computer stays on this computer. Filters in Templates never appear in New From Template.</source>
        <translation>Laufen bei jedem Kompilieren und jeder Vorschau dieses Projekts in dieser Reihenfolge, nach pandoc-crossref und vor citeproc. Eingebaute Filter kommen mit Velto Writer und funktionieren auf jedem Gerät; ein Filter, der als Dokument unter Vorlagen ▸ Lua-Filter liegt, wird mit dem Projekt synchronisiert und lässt sich bearbeiten; eine Datei anderswo auf diesem Computer bleibt auf diesem Computer. Filter in den Vorlagen erscheinen nie unter „Neu aus Vorlage“.</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Datenordner:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose a pandoc data folder — the one holding defaults/, templates/ and filters/.</source>
        <translation>Einen pandoc-Datenordner wählen – den mit defaults/, templates/ und filters/.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Passed to pandoc as --data-dir, before any defaults file: templates, filters, CSL styles and the defaults a compile card names (e.g. “pdf”) are found here, as in ~/.local/share/pandoc. A folder inside the project syncs with it; one elsewhere stays on this computer.</source>
        <translation>Wird pandoc als --data-dir vor jeder Defaults-Datei übergeben: Vorlagen, Filter, CSL-Stile und die Defaults, die eine Kompilierkarte nennt (etwa „pdf“), werden hier gesucht, wie in ~/.local/share/pandoc. Ein Ordner im Projekt wird mit ihm synchronisiert; einer anderswo bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>The compile defaults apply to every compile card; a card can name its own instead (Compile ▸ Options ▸ Advanced), and add extra arguments of its own.</source>
        <translation>Die Kompilier-Defaults gelten für jede Kompilierkarte; eine Karte kann stattdessen eigene nennen (Kompilieren ▸ Optionen ▸ Erweitert) und eigene Zusatzargumente angeben.</translation>
    </message>
    <message>
        <source>Extra pandoc arguments (every card)</source>
        <translation>Zusätzliche pandoc-Argumente (jede Karte)</translation>
    </message>
    <message>
        <source>e.g.  --variable=geometry:margin=1in</source>
        <translation>z. B.  --variable=geometry:margin=1in</translation>
    </message>
    <message>
        <source>Post-process command  ($file = compiled output path)</source>
        <translation>Nachbearbeitungsbefehl  ($file = Pfad der kompilierten Ausgabe)</translation>
    </message>
    <message>
        <source>e.g.  cp $file ~/Desktop/</source>
        <translation>z. B.  cp $file ~/Desktop/</translation>
    </message>
    <message>
        <source>Save the project to a folder first to use a defaults file.</source>
        <translation>Sichern Sie das Projekt zuerst in einem Ordner, um eine Defaults-Datei zu verwenden.</translation>
    </message>
    <message>
        <source>Preview defaults:</source>
        <translation>Vorschau-Defaults:</translation>
    </message>
    <message>
        <source>Compile defaults:</source>
        <translation>Kompilier-Defaults:</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Neu…</translation>
    </message>
    <message>
        <source>Choose a pandoc Defaults file for this project.</source>
        <translation>Eine pandoc-Defaults-Datei für dieses Projekt wählen.</translation>
    </message>
    <message>
        <source>Defaults files (*.yaml *.yml *.json);;All files (*)</source>
        <translation>Defaults-Dateien (*.yaml *.yml *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Edit Defaults File</source>
        <translation>Defaults-Datei bearbeiten</translation>
    </message>
    <message>
        <source>“%1” is not UTF-8 text, so it can&apos;t be edited here without replacing the whole file. Open it in a text editor, or save it as UTF-8 first.</source>
        <translation>„%1“ ist kein UTF-8-Text und lässt sich hier nicht bearbeiten, ohne die ganze Datei zu ersetzen. Öffnen Sie sie in einem Texteditor oder speichern Sie sie zuerst als UTF-8.</translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation>Keine .lua-Dokumente unter Vorlagen ▸ Lua-Filter</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>New Lua Filter Document…</source>
        <translation>Neues Lua-Filter-Dokument…</translation>
    </message>
    <message>
        <source>A new .lua document under Templates ▸ Lua Filters with a commented starter, listed here and opened for editing</source>
        <translation>Ein neues .lua-Dokument unter Vorlagen ▸ Lua-Filter mit kommentiertem Grundgerüst, hier aufgeführt und zum Bearbeiten geöffnet</translation>
    </message>
    <message>
        <source>Choose File on This Computer…</source>
        <translation>Datei auf diesem Computer wählen…</translation>
    </message>
    <message>
        <source>Choose pandoc Lua filter (.lua) files to run on this project&apos;s compiles.</source>
        <translation>pandoc-Lua-Filterdateien (.lua) wählen, die beim Kompilieren dieses Projekts laufen.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Lua-Filter (*.lua *.LUA);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation>Früher ausführen</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation>Später ausführen</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Aus diesem Projekt entfernen</translation>
    </message>
    <message>
        <source>pandoc&apos;s default</source>
        <translation>Standard von pandoc</translation>
    </message>
    <message>
        <source>When this project compiles, it runs and reads:</source>
        <translation>Beim Kompilieren führt dieses Projekt aus und liest:</translation>
    </message>
    <message>
        <source>Saving these settings trusts them for this project on this computer.</source>
        <translation>Wer diese Einstellungen sichert, vertraut ihnen für dieses Projekt auf diesem Computer.</translation>
    </message>
    <message>
        <source>You trusted these for this project on this computer.</source>
        <translation>Sie haben diesen für dieses Projekt auf diesem Computer vertraut.</translation>
    </message>
    <message>
        <source>You refused these: a compile leaves them out.</source>
        <translation>Sie haben diese abgelehnt: Beim Kompilieren bleiben sie außen vor.</translation>
    </message>
    <message>
        <source>These came with the project (or changed since you trusted it): a compile asks you before it uses them. Saving here trusts them.</source>
        <translation>Diese kamen mit dem Projekt (oder haben sich seit Ihrer Zustimmung geändert): Vor ihrer Verwendung fragt das Kompilieren nach. Sichern hier vertraut ihnen.</translation>
    </message>
</context>
<context>
    <name>velto::CompositionSettingsMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Syntax Highlight</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Enable Syntax Highlight</source>
        <translation>Syntaxhervorhebung aktivieren</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paper Grain</source>
        <translation>Papierstruktur</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Frosted Glass</source>
        <translation>Milchglas</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Schreibmaschinen-Bildlauf</translation>
    </message>
    <message>
        <source>Style Check</source>
        <translation>Stilprüfung</translation>
    </message>
    <message>
        <source>Enable Style Check</source>
        <translation>Stilprüfung aktivieren</translation>
    </message>
    <message>
        <source>Edit the Custom word list in Preferences ▸ Editor.</source>
        <translation>Die eigene Wortliste unter Einstellungen ▸ Editor bearbeiten.</translation>
    </message>
    <message>
        <source>Hide Markdown Syntax</source>
        <translation>Markdown-Syntax ausblenden</translation>
    </message>
    <message>
        <source>Render Citations</source>
        <translation>Zitate rendern</translation>
    </message>
    <message>
        <source>Render Math</source>
        <translation>Formeln rendern</translation>
    </message>
    <message>
        <source>Writing Targets &amp;&amp; Sprint…</source>
        <translation>Schreibziele &amp;&amp; Sprint…</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Größerer Text</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Kleinerer Text</translation>
    </message>
</context>
<context>
    <name>velto::CompositionView</name>
    <message>
        <source>Show the inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus, typewriter, markup, and full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esc to exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a writing target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture for the writing room’s background.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ConnectorLabelField</name>
    <message>
        <source>Label</source>
        <translation type="unfinished">Etikett</translation>
    </message>
</context>
<context>
    <name>velto::ConnectorToolbar</name>
    <message>
        <source>Color</source>
        <translation type="unfinished">Farbe</translation>
    </message>
    <message>
        <source>Delete this connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it a plain line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an arrowhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished">Standard</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardView</name>
    <message>
        <source>Add Photo or Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Löschen</translation>
    </message>
</context>
<context>
    <name>velto::CorkboardZoomBar</name>
    <message>
        <source>Corkboard — cards in binder order (Ctrl+2)</source>
        <translation>Pinnwand – Karten in Binder-Reihenfolge (Strg+2)</translation>
    </message>
    <message>
        <source>Arrange by label — one track per label (Ctrl+5)</source>
        <translation>Nach Etikett anordnen – eine Spur pro Etikett (Strg+5)</translation>
    </message>
    <message>
        <source>Arrange by status — one track per status (Ctrl+6)</source>
        <translation>Nach Status anordnen – eine Spur pro Status (Strg+6)</translation>
    </message>
    <message>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Arrange by label</source>
        <translation>Nach Etikett anordnen</translation>
    </message>
    <message>
        <source>Arrange by status</source>
        <translation>Nach Status anordnen</translation>
    </message>
    <message>
        <source>Track orientation</source>
        <translation>Ausrichtung der Spuren</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Card size (double-click to reset)</source>
        <translation>Kartengröße (Doppelklick setzt zurück)</translation>
    </message>
    <message>
        <source>Vertical pipeline — one column per value, cards stacked in binder order. Click for horizontal tracks.</source>
        <translation>Senkrechte Abfolge – eine Spalte pro Wert, Karten in Binder-Reihenfolge gestapelt. Klicken für waagerechte Spuren.</translation>
    </message>
    <message>
        <source>Horizontal tracks — one row per value, cards on their binder slot. Click for a vertical pipeline.</source>
        <translation>Waagerechte Spuren – eine Zeile pro Wert, Karten an ihrem Platz im Binder. Klicken für eine senkrechte Abfolge.</translation>
    </message>
    <message>
        <source>Board zoom (double-click to reset)</source>
        <translation>Pinnwand-Zoom (Doppelklick setzt zurück)</translation>
    </message>
    <message>
        <source>Board zoom</source>
        <translation>Pinnwand-Zoom</translation>
    </message>
</context>
<context>
    <name>velto::CropBar</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
</context>
<context>
    <name>velto::DOILookupSheet</name>
    <message>
        <source>Add Reference from DOI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add to Zotero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files the entry in the running Zotero too (its Settings ▸ Advanced ▸ &quot;Allow other applications on this computer to communicate with Zotero&quot; must be on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::DefaultsEditorDialog</name>
    <message>
        <source>Pandoc Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished">Bearbeiten</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters, in the order pandoc runs them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Hinzufügen</translation>
    </message>
    <message>
        <source>Run earlier</source>
        <translation type="unfinished">Früher ausführen</translation>
    </message>
    <message>
        <source>Run later</source>
        <translation type="unfinished">Später ausführen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Entfernen</translation>
    </message>
    <message>
        <source>Raw defaults YAML (advanced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as-is — pandoc validates it on the next compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Speichern</translation>
    </message>
    <message>
        <source>A compile leaves this file out until it changes: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::DocumentHeader</name>
    <message>
        <source>Document settings — label, status, section type, compile flags, target, synopsis</source>
        <translation>Dokumenteinstellungen – Etikett, Status, Abschnittstyp, Kompilieroptionen, Ziel, Synopsis</translation>
    </message>
    <message>
        <source>Document settings</source>
        <translation>Dokumenteinstellungen</translation>
    </message>
</context>
<context>
    <name>velto::DocumentInspectorPanel</name>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
</context>
<context>
    <name>velto::DocumentStore</name>
    <message>
        <source>It was closed before its text could be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::DocumentTab</name>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Entire draft</source>
        <translation>Ganzer Entwurf</translation>
    </message>
    <message>
        <source>Only the selection (with its subdocuments) compiles — metadata, bibliography, citations, and figures are still included.</source>
        <translation>Nur die Auswahl (mit ihren Unterdokumenten) wird kompiliert – Metadaten, Literaturverzeichnis, Zitate und Abbildungen sind weiterhin enthalten.</translation>
    </message>
    <message>
        <source>Compile:</source>
        <translation>Kompilieren:</translation>
    </message>
    <message>
        <source>Nothing compilable is selected in the binder.</source>
        <translation>Im Binder ist nichts Kompilierbares ausgewählt.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>Leave Title, Authors or Date blank to keep what’s already in your metadata. Type in one to override it, just for this compile.</source>
        <translation>Lassen Sie Titel, Autoren oder Datum leer, um die Angaben aus Ihren Metadaten zu behalten. Ein Eintrag ersetzt sie nur für diese Kompilierung.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>velto::EditorAssist</name>
    <message>
        <source>Add Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite this document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is selected, so THIS document is sent to the assistant — only the one you&apos;re editing, never the whole manuscript. Its rewrite is shown for you to review — as review suggestions or a single replacement — before anything changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite This Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document changed while the table editor was open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table was not replaced, so nothing written meanwhile is overwritten. Cancel, then open the table editor again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard doesn&apos;t contain a table. Copy a range of cells from a spreadsheet (or tab/comma-separated text), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorGutter</name>
    <message>
        <source>Body Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorPane</name>
    <message>
        <source>Only the bold, link or heading the caret is on shows its symbols; the rest of the paragraph stays rendered. The line can shift a little as an element reveals and re-hides.</source>
        <translation>Nur das Fett, der Link oder die Überschrift unter der Einfügemarke zeigt seine Zeichen; der Rest des Absatzes bleibt gerendert. Die Zeile kann sich etwas verschieben, wenn ein Element auf- und wieder zugeht.</translation>
    </message>
    <message>
        <source>The symbols never come back, even where you&apos;re typing — a word-processor view. Citations and math still open under the caret. Backspacing into hidden markup deletes it one character at a time; the element then shows its source so you can fix it.</source>
        <translation>Die Zeichen kommen nie zurück, auch nicht, wo Sie schreiben – eine Ansicht wie in einer Textverarbeitung. Zitate und Formeln öffnen sich weiterhin unter der Einfügemarke. Die Rücktaste löscht verborgenes Markup Zeichen für Zeichen; das Element zeigt dann seinen Quelltext, damit Sie es reparieren können.</translation>
    </message>
    <message>
        <source>The paragraph you&apos;re typing in shows its plain Markdown, so nothing shifts under the caret; everything else is rendered.</source>
        <translation>Der Absatz, in dem Sie schreiben, zeigt sein reines Markdown, sodass sich unter der Einfügemarke nichts verschiebt; alles andere wird gerendert.</translation>
    </message>
    <message>
        <source>Fixed-pitch or duospace fonts keep the editor&apos;s column rhythm best</source>
        <translation>Schriften mit fester oder doppelter Breite halten den Spaltenrhythmus des Editors am besten</translation>
    </message>
    <message>
        <source>Also Ctrl++ / Ctrl+− in the View menu</source>
        <translation>Auch Strg++ / Strg+− im Menü Ansicht</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Match text</source>
        <translation>Wie Text</translation>
    </message>
    <message>
        <source>Size for code and tables on its own — “Match text” tracks the editor size</source>
        <translation>Eigene Größe für Code und Tabellen – „Wie Text“ folgt der Editorgröße</translation>
    </message>
    <message>
        <source>Monospace font:</source>
        <translation>Nichtproportionale Schrift:</translation>
    </message>
    <message>
        <source>Used for code spans, code blocks, and tables. Other… opens the font chooser with every installed font — including ones not flagged as fixed-width, such as Libertinus Mono; tables only line up in a monospaced one. Fonts you pick there are listed under Recently Used.</source>
        <translation>Für Codespannen, Codeblöcke und Tabellen. „Andere…“ öffnet die Schriftauswahl mit allen installierten Schriften – auch solchen, die nicht als festbreit gekennzeichnet sind, etwa Libertinus Mono; Tabellen stehen nur in einer nichtproportionalen Schrift bündig. Dort gewählte Schriften erscheinen unter „Zuletzt verwendet“.</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Place the format bar above or below the editor, or hide it</source>
        <translation>Formatleiste über oder unter dem Editor platzieren oder ausblenden</translation>
    </message>
    <message>
        <source>Format bar placement</source>
        <translation>Position der Formatleiste</translation>
    </message>
    <message>
        <source>Format bar:</source>
        <translation>Formatleiste:</translation>
    </message>
    <message>
        <source>Bold, Italic, headings, lists, links and more as buttons. Choose Above or Below to show the bar; choose None to hide it. The View menu can also quickly show or hide it.</source>
        <translation>Fett, Kursiv, Überschriften, Listen, Links und mehr als Schaltflächen. „Oben“ oder „Unten“ zeigt die Leiste, „Keine“ blendet sie aus. Auch das Menü Ansicht blendet sie schnell ein oder aus.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Width of the centered text column — the measure scales with the text size</source>
        <translation>Breite der zentrierten Textspalte – das Maß wächst mit der Textgröße</translation>
    </message>
    <message>
        <source>Line length limit:</source>
        <translation>Zeilenlänge:</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Eng</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Weit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Ganze Zeile</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstände:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Absätze</translation>
    </message>
    <message>
        <source>Line height, and the gap after each paragraph, in the editor only — exports take their spacing from the output template.</source>
        <translation>Zeilenhöhe und Abstand nach jedem Absatz, nur im Editor – Exporte übernehmen ihre Abstände aus der Ausgabevorlage.</translation>
    </message>
    <message>
        <source>Hide Markdown syntax</source>
        <translation>Markdown-Syntax ausblenden</translation>
    </message>
    <message>
        <source>The Markdown delimiters (asterisks, underscores, backticks, number signs and the like) disappear until the caret enters them</source>
        <translation>Die Markdown-Zeichen (Sternchen, Unterstriche, Backticks, Rautenzeichen und dergleichen) verschwinden, bis die Einfügemarke sie betritt</translation>
    </message>
    <message>
        <source>The delimiters are simply not drawn — the text itself is unchanged. Off in .bib, Metadata, and Typst documents, where the punctuation is the content.</source>
        <translation>Die Zeichen werden nur nicht gezeichnet – der Text selbst bleibt unverändert. Aus in .bib-, Metadaten- und Typst-Dokumenten, wo die Zeichen der Inhalt sind.</translation>
    </message>
    <message>
        <source>Whole paragraph</source>
        <translation>Ganzer Absatz</translation>
    </message>
    <message>
        <source>Element only</source>
        <translation>Nur Element</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Show symbols at the caret:</source>
        <translation>Zeichen an der Einfügemarke zeigen:</translation>
    </message>
    <message>
        <source>Render citations</source>
        <translation>Zitate rendern</translation>
    </message>
    <message>
        <source>A citation key in square brackets is drawn as author and year in parentheses, from the project&apos;s .bib files</source>
        <translation>Ein Zitierschlüssel in eckigen Klammern wird als Autor und Jahr in runden Klammern gezeichnet, aus den .bib-Dateien des Projekts</translation>
    </message>
    <message>
        <source>A key that isn&apos;t in your bibliography keeps its raw [@key] — a citation that won&apos;t compile should look like one.</source>
        <translation>Ein Schlüssel, der nicht im Literaturverzeichnis steht, behält sein rohes [@key] – ein Zitat, das nicht kompiliert, soll auch so aussehen.</translation>
    </message>
    <message>
        <source>Render math</source>
        <translation>Formeln rendern</translation>
    </message>
    <message>
        <source>Draw $…$ and $$…$$ as typeset formulas</source>
        <translation>$…$ und $$…$$ als gesetzte Formeln zeichnen</translation>
    </message>
    <message>
        <source>Render images</source>
        <translation>Bilder rendern</translation>
    </message>
    <message>
        <source>Draw a ![caption](Research/figure.png) line as the picture itself, scaled to the column. Drag or paste an image into the text to add one. Click the picture to see its source line.</source>
        <translation>Eine Zeile ![caption](Research/figure.png) als das Bild selbst zeichnen, auf die Spaltenbreite skaliert. Ein Bild in den Text ziehen oder einfügen, um eines hinzuzufügen. Auf das Bild klicken, um seine Quellzeile zu sehen.</translation>
    </message>
    <message>
        <source>Render tables in the editor</source>
        <translation>Tabellen im Editor rendern</translation>
    </message>
    <message>
        <source>Experimental — pipe tables display as real grids while you write elsewhere; click a table to edit its markdown (the file always stays plain text)</source>
        <translation>Experimentell – Pipe-Tabellen erscheinen als echte Raster, während Sie anderswo schreiben; auf eine Tabelle klicken, um ihr Markdown zu bearbeiten (die Datei bleibt immer reiner Text)</translation>
    </message>
    <message>
        <source>Re-align tables when you leave them</source>
        <translation>Tabellen beim Verlassen neu ausrichten</translation>
    </message>
    <message>
        <source>Reflow a grid table&apos;s borders when the caret leaves it</source>
        <translation>Die Ränder einer Rastertabelle neu setzen, wenn die Einfügemarke sie verlässt</translation>
    </message>
    <message>
        <source>A table you&apos;re editing shows its plain source, so the row you&apos;re typing in never reflows underneath you. It renders again as soon as you leave it.</source>
        <translation>Eine Tabelle, die Sie bearbeiten, zeigt ihren reinen Quelltext, damit sich die Zeile, in der Sie schreiben, nie unter Ihnen verschiebt. Sobald Sie sie verlassen, wird sie wieder gerendert.</translation>
    </message>
    <message>
        <source>Live rendering:</source>
        <translation>Live-Darstellung:</translation>
    </message>
    <message>
        <source>Show as capsules</source>
        <translation>Als Kapseln zeigen</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>File under Keywords</source>
        <translation>Unter Schlagwörtern ablegen</translation>
    </message>
    <message>
        <source>How a finished #tag is shown in the editor</source>
        <translation>Wie ein fertiges #Tag im Editor gezeigt wird</translation>
    </message>
    <message>
        <source>Inline #tags:</source>
        <translation>#Tags im Text:</translation>
    </message>
    <message>
        <source>On paste:</source>
        <translation>Beim Einfügen:</translation>
    </message>
    <message>
        <source>Convert rich text to Markdown on paste</source>
        <translation>Formatierten Text beim Einfügen in Markdown umwandeln</translation>
    </message>
    <message>
        <source>A word processor or browser selection pastes as Markdown instead of plain text — Paste and Match Style still pastes plain</source>
        <translation>Eine Auswahl aus Textverarbeitung oder Browser wird als Markdown statt als reiner Text eingefügt – „Einfügen und Stil anpassen“ fügt weiterhin reinen Text ein</translation>
    </message>
    <message>
        <source>Background color for ==highlighted== text in the editor</source>
        <translation>Hintergrundfarbe für ==hervorgehobenen== Text im Editor</translation>
    </message>
    <message>
        <source>Highlight color:</source>
        <translation>Hervorhebungsfarbe:</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchstreichen</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Verblassen</translation>
    </message>
    <message>
        <source>Completed tasks:</source>
        <translation>Erledigte Aufgaben:</translation>
    </message>
    <message>
        <source>Line numbers:</source>
        <translation>Zeilennummern:</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Zeilennummern zeigen</translation>
    </message>
    <message>
        <source>Numbers every editor line (wrapped lines included) in every text editor — notes, Typst, and .bib files</source>
        <translation>Nummeriert jede Editorzeile (umbrochene Zeilen eingeschlossen) in jedem Texteditor – Notizen, Typst- und .bib-Dateien</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Überschriften:</translation>
    </message>
    <message>
        <source>Scale heading sizes by level</source>
        <translation>Überschriftengröße nach Ebene staffeln</translation>
    </message>
    <message>
        <source>On: heading levels use different sizes. Off: headings stay body-sized. In both modes, headings stay bold and colored, and # markers stay outside the heading text.</source>
        <translation>Ein: Überschriftenebenen haben unterschiedliche Größen. Aus: Überschriften bleiben in Textgröße. In beiden Fällen bleiben Überschriften fett und farbig, und die #-Zeichen stehen außerhalb des Überschriftentexts.</translation>
    </message>
    <message>
        <source>Fade the toolbar, format bar and status bar while typing</source>
        <translation>Werkzeugleiste, Formatleiste und Statusleiste beim Schreiben ausblenden</translation>
    </message>
    <message>
        <source>The window&apos;s toolbar and the bars above and below the text fade out as you type and come back when you move the pointer</source>
        <translation>Die Werkzeugleiste des Fensters und die Leisten über und unter dem Text blenden beim Schreiben aus und kehren zurück, wenn Sie den Zeiger bewegen</translation>
    </message>
    <message>
        <source>Also hide the binder and right panel; fit the window to the editor</source>
        <translation>Auch Binder und rechten Bereich ausblenden; Fenster an den Editor anpassen</translation>
    </message>
    <message>
        <source>While typing, temporarily hide the binder and any right-hand panel, and narrow the window to the remaining writing area. Moving the pointer or leaving the editor restores your previous layout and window size.</source>
        <translation>Beim Schreiben Binder und rechte Bereiche vorübergehend ausblenden und das Fenster auf die verbleibende Schreibfläche verkleinern. Zeigerbewegung oder Verlassen des Editors stellt Layout und Fenstergröße wieder her.</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Werkzeugleisten:</translation>
    </message>
    <message>
        <source>Configure…</source>
        <translation>Einrichten…</translation>
    </message>
    <message>
        <source>Map Markdown span classes to editor-only styles</source>
        <translation>Markdown-Span-Klassen auf Stile nur für den Editor abbilden</translation>
    </message>
    <message>
        <source>Span styles:</source>
        <translation>Span-Stile:</translation>
    </message>
    <message>
        <source>Subdocuments:</source>
        <translation>Unterdokumente:</translation>
    </message>
    <message>
        <source>Selecting a document shows its subdocuments too</source>
        <translation>Ein ausgewähltes Dokument zeigt auch seine Unterdokumente</translation>
    </message>
    <message>
        <source>A document with items nested under it opens as one continuous text with them, as a folder does. Off: only the document itself.</source>
        <translation>Ein Dokument mit untergeordneten Elementen öffnet sich mit ihnen als ein durchgehender Text, wie ein Ordner. Aus: nur das Dokument selbst.</translation>
    </message>
    <message>
        <source>Untitled items:</source>
        <translation>Elemente ohne Titel:</translation>
    </message>
    <message>
        <source>Show synopsis or opening text instead of “Untitled”</source>
        <translation>Synopsis oder Textanfang statt „Ohne Titel“ zeigen</translation>
    </message>
    <message>
        <source>An untitled document shows the start of its synopsis — or, with no synopsis, the first line of its text — in the binder instead of “Untitled”</source>
        <translation>Ein Dokument ohne Titel zeigt im Binder den Anfang seiner Synopsis – oder, ohne Synopsis, die erste Zeile seines Texts – statt „Ohne Titel“</translation>
    </message>
    <message>
        <source>New documents:</source>
        <translation>Neue Dokumente:</translation>
    </message>
    <message>
        <source>Title new documents with a Zettel ID</source>
        <translation>Neue Dokumente mit einer Zettel-ID benennen</translation>
    </message>
    <message>
        <source>Ctrl+N names a new note with a fourteen-digit timestamp (year, month, day, hour, minute, second) instead of “Untitled”, so [[wikilinks]] can reference it by a stable title</source>
        <translation>Strg+N benennt eine neue Notiz mit einem vierzehnstelligen Zeitstempel (Jahr, Monat, Tag, Stunde, Minute, Sekunde) statt „Ohne Titel“, damit [[Wikilinks]] sie mit einem festen Titel erreichen</translation>
    </message>
    <message>
        <source>Scroll in sync with the editor</source>
        <translation>Synchron mit dem Editor blättern</translation>
    </message>
    <message>
        <source>The preview follows your position as you scroll the editor</source>
        <translation>Die Vorschau folgt Ihrer Position, wenn Sie im Editor blättern</translation>
    </message>
    <message>
        <source>Open in a separate window</source>
        <translation>In einem eigenen Fenster öffnen</translation>
    </message>
    <message>
        <source>The toolbar eye and Ctrl+Alt+P open a preview window instead of the split pane — double-click still jumps to the source in the editor</source>
        <translation>Das Auge in der Werkzeugleiste und Strg+Alt+P öffnen ein Vorschaufenster statt des geteilten Bereichs – ein Doppelklick springt weiterhin zur Quelle im Editor</translation>
    </message>
    <message>
        <source>Enable PDF preview</source>
        <translation>PDF-Vorschau aktivieren</translation>
    </message>
    <message>
        <source>Adds the Web / PDF switch and the separate PDF-window button to the preview, so you can see typeset pages. Off by default: the PDF engine can be slow and may fail on some LaTeX toolchains. Compiling and exporting to PDF are unaffected.</source>
        <translation>Fügt der Vorschau den Umschalter Web / PDF und die Schaltfläche für ein eigenes PDF-Fenster hinzu, damit Sie gesetzte Seiten sehen. Standardmäßig aus: Die PDF-Erzeugung kann langsam sein und mit manchen LaTeX-Werkzeugketten scheitern. Kompilieren und Exportieren als PDF sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaneRow</name>
    <message>
        <source>Select a document in the binder to write in it.</source>
        <translation>Wählen Sie im Binder ein Dokument, um darin zu schreiben.</translation>
    </message>
    <message>
        <source>Choose a card to start writing

Select a document on the corkboard, or create a new card.</source>
        <translation>Wählen Sie eine Karte, um mit dem Schreiben zu beginnen

Wählen Sie ein Dokument auf der Pinnwand oder legen Sie eine neue Karte an.</translation>
    </message>
    <message>
        <source>Open the preview in its own window (Ctrl+Alt+P)</source>
        <translation>Vorschau in einem eigenen Fenster öffnen (Strg+Alt+P)</translation>
    </message>
    <message>
        <source>Toggle live preview (Ctrl+Alt+P) — Ctrl-click to open it in its own window</source>
        <translation>Live-Vorschau umschalten (Strg+Alt+P) – Strg-Klick öffnet sie in einem eigenen Fenster</translation>
    </message>
    <message>
        <source>Close the split editor</source>
        <translation>Geteilten Editor schließen</translation>
    </message>
    <message>
        <source>Close the third pane</source>
        <translation>Dritten Bereich schließen</translation>
    </message>
</context>
<context>
    <name>velto::EditorPaste</name>
    <message>
        <source>The converter gave no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter said: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the rich text could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorSettingsTab</name>
    <message>
        <source>Span Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the app-wide styles or customize them for this project. Project styles travel with velto.json and override this computer’s defaults only while this project is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Default</source>
        <translation type="unfinished">Programmstandard</translation>
    </message>
    <message>
        <source>This Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the app-wide span styles in Preferences ▸ Editor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::EditorStatusBar</name>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Suggesting records your edits as reviewable insertions and deletions; Editing writes straight into the text.</source>
        <translation>„Vorschlagen“ zeichnet Ihre Änderungen als prüfbare Einfügungen und Löschungen auf; „Bearbeiten“ schreibt direkt in den Text.</translation>
    </message>
    <message>
        <source>How much of each tracked change to show in the editor: Full Markup (the raw {++ ++} / {-- --} codes, coloured by author, nothing hidden), Simple Markup (final text with insertions still marked and a margin change bar), or No Markup (clean, as if accepted).</source>
        <translation>Wie viel von jeder nachverfolgten Änderung der Editor zeigt: Alle Markierungen (die rohen Codes {++ ++} / {-- --}, nach Person eingefärbt, nichts verborgen), Einfache Markierungen (Endtext mit weiterhin markierten Einfügungen und einem Änderungsbalken am Rand) oder Keine Markierungen (sauber, als wären sie angenommen).</translation>
    </message>
    <message>
        <source>Writing targets — set goals for this document, the draft and today&apos;s session</source>
        <translation>Schreibziele – Ziele für dieses Dokument, den Entwurf und die heutige Sitzung festlegen</translation>
    </message>
</context>
<context>
    <name>velto::EquationEditor</name>
    <message>
        <source>Insert Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished">Darstellung</translation>
    </message>
    <message>
        <source>Inline maths sits in the sentence ($…$); display maths gets its own centred line ($$…$$)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished">Einfügen</translation>
    </message>
    <message>
        <source>Append a common construct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Ersetzen</translation>
    </message>
    <message>
        <source>This doesn&apos;t parse yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type LaTeX above — \frac{a}{b}, \sqrt{x}, x^{2}, \alpha…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExportCardButton</name>
    <message>
        <source>Needs a PDF engine — Set Up External Tools… installs one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExportCardEditorDialog</name>
    <message>
        <source>New Export Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Export Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line under the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this card applies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update with Current Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change what a card does: pick it, adjust Options below the preview, then edit the card and update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Speichern</translation>
    </message>
    <message>
        <source>Using the sheet&apos;s current settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersDialog</name>
    <message>
        <source>External MCP Servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExternalMCPServersView</name>
    <message>
        <source>Add remote MCP servers over Streamable HTTP. Velto connects directly; no Helper is needed. Use HTTPS, or HTTP only for localhost. Bearer tokens are stored in the keyring. In Assistant Chat, choose an enabled server from Tools before sending your message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat sends the selected tool’s arguments to its server and gives the result to your assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No external MCP servers added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect &amp;&amp; list tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available tools (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ExternalServersState</name>
    <message>
        <source>Connected; found %1 tool(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected; the server has no tools.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FigureBrowserSheet</name>
    <message>
        <source>Figures &amp; Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No labeled figures or tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label a figure &lt;code&gt;![caption](path){#fig:name}&lt;/code&gt; or a table &lt;code&gt;{#tbl:name}&lt;/code&gt; and it appears here, in manuscript order, with its reference count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
    <message>
        <source>Tables (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FilePreview</name>
    <message>
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the page to the preview width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit one page to the preview height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to the top of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>No preview for this kind of file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FilterListEditor</name>
    <message>
        <source>Filter order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Hinzufügen</translation>
    </message>
    <message>
        <source>No filters — @citations and cross-references stay raw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters, in run order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs top to bottom — citeproc counts as a filter. For linguistic examples, place pandoc-ling above citeproc so example refs resolve before citations claim them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>citeproc (citations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in Lua Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No built-in filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Templates ▸ Lua Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No .lua documents in Templates ▸ Lua Filters</source>
        <translation type="unfinished">Keine .lua-Dokumente unter Vorlagen ▸ Lua-Filter</translation>
    </message>
    <message>
        <source>Lua Filter File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation type="unfinished">Eine oder mehrere pandoc-Lua-Filterdateien (.lua) wählen.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FilterOrderDialog</name>
    <message>
        <source>Filter order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes this project&apos;s compile Defaults file — shared with Project Settings ▸ Compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Speichern</translation>
    </message>
</context>
<context>
    <name>velto::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n ersetzt</numerusform>
            <numerusform>%n ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid pattern</source>
        <translation>Ungültiges Muster</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
</context>
<context>
    <name>velto::FindReplaceSheet</name>
    <message>
        <source>Replace in Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished">Suchen</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Ersetzen</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished">Stopp</translation>
    </message>
    <message>
        <source>Stop after the document being changed; what was replaced can be undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stopped before the last documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches in this project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text across every document in the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished">Alles auswählen</translation>
    </message>
</context>
<context>
    <name>velto::FloatingReferences</name>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FontFamilyChooser</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter families</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::FormatBar</name>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCanvas</name>
    <message>
        <source>An empty board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents with the ⊞ button, double-click for a sticky note, or drag files straight in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation type="unfinished">Alle Dokumente hinzufügen</translation>
    </message>
    <message>
        <source>The whole board — click or drag to scroll there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Löschen</translation>
    </message>
    <message>
        <source>The board couldn&apos;t be rendered for export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Duplizieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished">Notiz</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished">Rahmen</translation>
    </message>
</context>
<context>
    <name>velto::FreeformCommands</name>
    <message>
        <source>Some board changes could not be sent to the server; they will be sent again (Sync Now tries at once).</source>
        <translation>Einige Änderungen an der Pinnwand konnten nicht an den Server gesendet werden; sie werden erneut gesendet („Jetzt synchronisieren“ versucht es sofort).</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>The board was too large for a full-size picture and was saved smaller; export it as PDF to keep every detail.</source>
        <translation>Die Pinnwand war für ein Bild in voller Größe zu groß und wurde kleiner gespeichert; exportieren Sie sie als PDF, um jedes Detail zu behalten.</translation>
    </message>
    <message>
        <source>Only documents of this folder, files, pictures and web links can be dropped on the board.</source>
        <translation>Auf die Pinnwand lassen sich nur Dokumente dieses Ordners, Dateien, Bilder und Weblinks ziehen.</translation>
    </message>
    <message>
        <source>No files in Research</source>
        <translation>Keine Dateien in der Recherche</translation>
    </message>
    <message>
        <source>Add All Documents</source>
        <translation>Alle Dokumente hinzufügen</translation>
    </message>
    <message>
        <source>Arrange in Grid</source>
        <translation>Im Raster anordnen</translation>
    </message>
    <message>
        <source>Arrange as Mind Map</source>
        <translation>Als Mindmap anordnen</translation>
    </message>
    <message>
        <source>Map the Manuscript</source>
        <translation>Manuskript kartieren</translation>
    </message>
    <message>
        <source>Reset Cards</source>
        <translation>Karten zurücksetzen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Center on Vertical Axis</source>
        <translation>Auf senkrechter Achse zentrieren</translation>
    </message>
    <message>
        <source>Center on Horizontal Axis</source>
        <translation>Auf waagerechter Achse zentrieren</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Waagerecht verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Senkrecht verteilen</translation>
    </message>
    <message>
        <source>Wrap Selection in Frame</source>
        <translation>Auswahl mit Rahmen umgeben</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Auf Fenstergröße zoomen</translation>
    </message>
    <message>
        <source>Center on Selection</source>
        <translation>Auf Auswahl zentrieren</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>App Default</source>
        <translation>Programmstandard</translation>
    </message>
    <message>
        <source>Export as Image…</source>
        <translation>Als Bild exportieren…</translation>
    </message>
    <message>
        <source>Remove Bookmark</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>Bookmark This Canvas</source>
        <translation>Lesezeichen für diese Leinwand</translation>
    </message>
</context>
<context>
    <name>velto::FreeformPalette</name>
    <message>
        <source>New card — a document that also appears in the binder and the normal corkboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky note — board-only, and convertible to a card later (right-click ▸ Convert to Card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box — plain text on the canvas (not convertible to a card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes and lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a frame — a labelled region; dragging it moves everything inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach — a photo or video, a web link or any file. Ctrl+V pastes too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file from the Research folder to this board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link tool — drag from any card, note, or shape to another to connect them; release on empty canvas to create a linked object (Esc to leave)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents to this board — one at a time, or all of them. New documents no longer appear here automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange — grid, mind map, manuscript map, reset; align and distribute the selection. Hold Alt on Map the Manuscript to re-lay out everything on the ring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom — presets, or fit everything on screen (Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board — background, export as image, bookmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::GeneralPane</name>
    <message>
        <source>Writing style:</source>
        <translation>Schreibstil:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Erscheinungsbild:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>App icon:</source>
        <translation>Programmsymbol:</translation>
    </message>
    <message>
        <source>Show file extensions</source>
        <translation>Dateiendungen anzeigen</translation>
    </message>
    <message>
        <source>Show .md / .typ / .bib etc. after titles in the binder</source>
        <translation>.md / .typ / .bib usw. hinter den Titeln im Binder anzeigen</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Dateiendungen:</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Großzügig</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Binder rows:</source>
        <translation>Binder-Zeilen:</translation>
    </message>
    <message>
        <source>How much space the binder gives each folder and document. Comfortable is the roomy sidebar; Standard trims it for a desktop display; Compact tightens it so more of a long binder fits on a laptop screen.</source>
        <translation>Wie viel Platz der Binder jedem Ordner und Dokument gibt. „Großzügig“ ist die geräumige Seitenleiste, „Standard“ strafft sie für einen Desktop-Bildschirm, „Kompakt“ verdichtet sie, damit mehr von einem langen Binder auf einen Laptop-Bildschirm passt.</translation>
    </message>
    <message>
        <source>Interface text size:</source>
        <translation>Textgröße der Oberfläche:</translation>
    </message>
    <message>
        <source>The panes around the editor, kept in step: binder and outline titles, and index-card titles on the corkboard and canvas. The editor has its own text size; the canvas also zooms with Ctrl++ and Ctrl+−.</source>
        <translation>Die Bereiche rund um den Editor, im Gleichschritt: Titel in Binder und Gliederung sowie Karteikartentitel auf Pinnwand und Leinwand. Der Editor hat eine eigene Textgröße; die Leinwand zoomt außerdem mit Strg++ und Strg+−.</translation>
    </message>
    <message>
        <source>Notes &amp; synopsis text size:</source>
        <translation>Textgröße von Notizen &amp; Synopsis:</translation>
    </message>
    <message>
        <source>The text you type beside the editor: the inspector&apos;s synopsis and notes, and the synopsis on index cards.</source>
        <translation>Der Text, den Sie neben dem Editor eingeben: Synopsis und Notizen im Inspektor sowie die Synopsis auf Karteikarten.</translation>
    </message>
    <message>
        <source>Hide panels in narrow windows</source>
        <translation>Seitenbereiche in schmalen Fenstern ausblenden</translation>
    </message>
    <message>
        <source>Auto-collapse the binder and inspector when the window gets too narrow for a comfortable editor</source>
        <translation>Binder und Inspektor automatisch einklappen, wenn das Fenster für einen angenehmen Editor zu schmal wird</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Fenster:</translation>
    </message>
    <message>
        <source>Quick Capture:</source>
        <translation>Schnellnotiz:</translation>
    </message>
    <message>
        <source>Since the project was opened</source>
        <translation>Seit dem Öffnen des Projekts</translation>
    </message>
    <message>
        <source>Resets daily (today&apos;s words)</source>
        <translation>Täglich zurücksetzen (heutige Wörter)</translation>
    </message>
    <message>
        <source>What the Session target counts. Daily history, streak, and best day are recorded either way.</source>
        <translation>Was das Sitzungsziel zählt. Tagesverlauf, Serie und bester Tag werden in jedem Fall aufgezeichnet.</translation>
    </message>
    <message>
        <source>Writing session:</source>
        <translation>Schreibsitzung:</translation>
    </message>
    <message>
        <source>Reopen the last project</source>
        <translation>Letztes Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>When Velto Writer starts, reopen the project you had open last</source>
        <translation>Beim Start von Velto Writer das zuletzt geöffnete Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>On launch:</source>
        <translation>Beim Start:</translation>
    </message>
    <message>
        <source>Index projects for desktop search</source>
        <translation>Projekte für die Desktopsuche indizieren</translation>
    </message>
    <message>
        <source>Find the documents of the projects you open from the desktop&apos;s search (GNOME Shell&apos;s overview, KRunner)</source>
        <translation>Die Dokumente der geöffneten Projekte über die Suche des Desktops finden (Übersicht der GNOME Shell, KRunner)</translation>
    </message>
    <message>
        <source>Desktop search:</source>
        <translation>Desktopsuche:</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sicherungen:</translation>
    </message>
    <message>
        <source>Match system appearance</source>
        <translation>Erscheinungsbild des Systems übernehmen</translation>
    </message>
    <message>
        <source>Takes effect when Velto Writer restarts. Translations are in progress — untranslated text falls back to English.</source>
        <translation>Wirkt nach einem Neustart von Velto Writer. Die Übersetzungen sind in Arbeit – nicht übersetzter Text erscheint auf Englisch.</translation>
    </message>
    <message>
        <source>Restart Velto Writer to change the language</source>
        <translation>Velto Writer neu starten, um die Sprache zu wechseln</translation>
    </message>
    <message>
        <source>The menus and windows switch to the new language when Velto Writer opens again. Your projects are saved first.</source>
        <translation>Menüs und Fenster wechseln zur neuen Sprache, wenn Velto Writer wieder geöffnet wird. Ihre Projekte werden vorher gespeichert.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Show Quick Capture in the system tray</source>
        <translation>Schnellnotiz im Systembereich der Kontrollleiste zeigen</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, where quick capture opens from</source>
        <translation>Dieser Desktop zeigt keine Symbole im Systembereich, über die sich die Schnellnotiz öffnet</translation>
    </message>
    <message>
        <source>A scratchpad an icon away in any app — captures land in the open project&apos;s Inbox document or today&apos;s journal entry.</source>
        <translation>Ein Notizblock, nur ein Symbol entfernt, in jedem Programm – Notizen landen im Dokument „Eingang“ des offenen Projekts oder im heutigen Journaleintrag.</translation>
    </message>
    <message>
        <source>Inbox:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>Journal:</source>
        <translation>Journal:</translation>
    </message>
    <message>
        <source>How a capture is written: {{date}}, {{time}} and {{text}} are filled in; \n starts a new line.</source>
        <translation>So wird eine Notiz geschrieben: {{date}}, {{time}} und {{text}} werden ausgefüllt; \n beginnt eine neue Zeile.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Back up projects when they close</source>
        <translation>Projekte beim Schließen sichern</translation>
    </message>
    <message>
        <source>Keep </source>
        <translation>Behalten: </translation>
    </message>
    <message>
        <source> per project</source>
        <translation> pro Projekt</translation>
    </message>
    <message>
        <source>Show Backups</source>
        <translation>Sicherungen zeigen</translation>
    </message>
    <message>
        <source>A zip of the whole project lands in Velto Writer&apos;s backups folder each time its window (or the app) closes; the oldest are pruned. Independent of snapshots and version history.</source>
        <translation>Bei jedem Schließen des Fensters (oder des Programms) landet ein ZIP des ganzen Projekts im Sicherungsordner von Velto Writer; die ältesten werden entfernt. Unabhängig von Schnappschüssen und Versionsverlauf.</translation>
    </message>
</context>
<context>
    <name>velto::GoToPopUpButton</name>
    <message>
        <source>Go to another document</source>
        <translation>Zu einem anderen Dokument gehen</translation>
    </message>
</context>
<context>
    <name>velto::GraphWindow</name>
    <message>
        <source>Graph View — %1</source>
        <translation>Graphansicht – %1</translation>
    </message>
    <message>
        <source>Graph View</source>
        <translation>Graphansicht</translation>
    </message>
    <message>
        <source>Click a note to open it — drag to pan, pinch or scroll to zoom. Orphans wear a ring.</source>
        <translation>Eine Notiz anklicken, um sie zu öffnen – ziehen zum Verschieben, Zwei-Finger-Geste oder Mausrad zum Zoomen. Verwaiste Notizen tragen einen Ring.</translation>
    </message>
    <message>
        <source>Search notes…</source>
        <translation>Notizen suchen…</translation>
    </message>
    <message>
        <source>Laying out the graph…</source>
        <translation>Graph wird angeordnet…</translation>
    </message>
    <message>
        <source>Tags as hubs</source>
        <translation>Tags als Knoten</translation>
    </message>
    <message>
        <source>Tags join the graph as colored hubs connecting the documents that carry them</source>
        <translation>Tags erscheinen im Graphen als farbige Knoten, die die Dokumente mit diesem Tag verbinden</translation>
    </message>
    <message>
        <source>Local graph</source>
        <translation>Lokaler Graph</translation>
    </message>
    <message>
        <source>Show only the current note and its neighborhood (Depth in Display controls)</source>
        <translation>Nur die aktuelle Notiz und ihre Umgebung zeigen (Tiefe unter „Darstellung“)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Forces and Display…</source>
        <translation>Kräfte und Darstellung…</translation>
    </message>
    <message>
        <source>Forces and display</source>
        <translation>Kräfte und Darstellung</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fit the whole graph in the window</source>
        <translation>Den ganzen Graphen ins Fenster einpassen</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+−, or scroll)</source>
        <translation>Verkleinern (Strg+− oder Mausrad)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++, or scroll)</source>
        <translation>Vergrößern (Strg++ oder Mausrad)</translation>
    </message>
    <message>
        <source>Reset zoom (Ctrl+0)</source>
        <translation>Zoom zurücksetzen (Strg+0)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Notes: %1 · links: %2</source>
        <translation>Notizen: %1 · Verknüpfungen: %2</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Repel</source>
        <translation>Abstoßung</translation>
    </message>
    <message>
        <source>Link distance</source>
        <translation>Verknüpfungsabstand</translation>
    </message>
    <message>
        <source>Center pull</source>
        <translation>Zug zur Mitte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Node size</source>
        <translation>Knotengröße</translation>
    </message>
    <message>
        <source>Labels from zoom</source>
        <translation>Beschriftung ab Zoom</translation>
    </message>
    <message>
        <source>Show orphans</source>
        <translation>Verwaiste zeigen</translation>
    </message>
    <message>
        <source>Arrows on links</source>
        <translation>Pfeile an Verknüpfungen</translation>
    </message>
    <message>
        <source>Color by folder</source>
        <translation>Nach Ordner einfärben</translation>
    </message>
    <message>
        <source>Local depth:</source>
        <translation>Lokale Tiefe:</translation>
    </message>
</context>
<context>
    <name>velto::GroupInspector</name>
    <message>
        <source>Select a card to inspect it.</source>
        <translation>Wählen Sie eine Karte, um sie zu untersuchen.</translation>
    </message>
</context>
<context>
    <name>velto::HelpTip</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>velto::IndexCardText</name>
    <message>
        <source> item</source>
        <translation> Element</translation>
    </message>
    <message>
        <source> items</source>
        <translation> Elemente</translation>
    </message>
    <message>
        <source>1 word — set a target in the inspector to see progress here</source>
        <translation>1 Wort – im Inspektor ein Ziel setzen, um hier den Fortschritt zu sehen</translation>
    </message>
    <message>
        <source> words — set a target in the inspector to see progress here</source>
        <translation> Wörter – im Inspektor ein Ziel setzen, um hier den Fortschritt zu sehen</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source> words — </source>
        <translation> Wörtern – </translation>
    </message>
    <message>
        <source>No synopsis</source>
        <translation>Keine Synopsis</translation>
    </message>
    <message>
        <source>Notes — never compiled</source>
        <translation>Notizen – werden nie kompiliert</translation>
    </message>
    <message>
        <source>Excluded from compile</source>
        <translation>Vom Kompilieren ausgeschlossen</translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation>Inhalt zeigen</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Show folder contents (Ctrl+↓)</source>
        <translation>Ordnerinhalt zeigen (Strg+↓)</translation>
    </message>
    <message>
        <source>Show child documents (Ctrl+Shift+↓)</source>
        <translation>Unterdokumente zeigen (Strg+Umschalt+↓)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Container (No Heading)</source>
        <translation>Behälter (keine Überschrift)</translation>
    </message>
</context>
<context>
    <name>velto::InspectorMetadataPage</name>
    <message>
        <source>Keywords</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Notes documents never compile.</source>
        <translation>Notizdokumente werden nie kompiliert.</translation>
    </message>
    <message>
        <source>Include in Compile</source>
        <translation>Beim Kompilieren einschließen</translation>
    </message>
    <message>
        <source>Unnumbered Heading</source>
        <translation>Überschrift ohne Nummer</translation>
    </message>
    <message>
        <source>Compiles the title without a section number (like Acknowledgments)</source>
        <translation>Kompiliert den Titel ohne Abschnittsnummer (etwa für die Danksagung)</translation>
    </message>
    <message>
        <source>Unlisted Heading</source>
        <translation>Nicht verzeichnete Überschrift</translation>
    </message>
    <message>
        <source>Keeps the title out of the Table of Contents (Pandoc .unlisted — also compiles it unnumbered)</source>
        <translation>Hält den Titel aus dem Inhaltsverzeichnis heraus (Pandoc .unlisted – kompiliert ihn auch ohne Nummer)</translation>
    </message>
    <message>
        <source>Section Markup</source>
        <translation>Abschnitts-Markup</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Compiled immediately before this document, ahead of its title heading.</source>
        <translation>Wird unmittelbar vor diesem Dokument kompiliert, noch vor seiner Titelüberschrift.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Compiled after this document and everything nested inside it.</source>
        <translation>Wird nach diesem Dokument und allem darin Verschachtelten kompiliert.</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message>
        <source>Reading ease</source>
        <translation>Lesefreundlichkeit</translation>
    </message>
    <message>
        <source>Flesch Reading Ease: 100 = effortless, 30 = academic. Scholarly prose usually lands 20–45.</source>
        <translation>Flesch-Lesbarkeitsindex: 100 = mühelos, 30 = akademisch. Wissenschaftliche Prosa liegt meist bei 20–45.</translation>
    </message>
    <message>
        <source>Sentence length</source>
        <translation>Satzlänge</translation>
    </message>
    <message>
        <source>Low variety reads monotonous — mix short sentences with long ones.</source>
        <translation>Wenig Abwechslung liest sich eintönig – mischen Sie kurze und lange Sätze.</translation>
    </message>
    <message>
        <source>Passive voice</source>
        <translation>Passiv</translation>
    </message>
</context>
<context>
    <name>velto::InspectorNotesPage</name>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>Synopsis — a caption or summary for this file</source>
        <translation>Synopsis – eine Bildunterschrift oder Zusammenfassung für diese Datei</translation>
    </message>
    <message>
        <source>Use Synopsis as Caption</source>
        <translation>Synopsis als Bildunterschrift verwenden</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>velto::InspectorView</name>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Review Suggested Edits</source>
        <translation>Vorgeschlagene Änderungen prüfen</translation>
    </message>
    <message>
        <source>Suggestions (%1)</source>
        <translation>Vorschläge (%1)</translation>
    </message>
</context>
<context>
    <name>velto::JournalMonthGrid</name>
    <message>
        <source>Open this day&apos;s entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an entry for this day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::JournalPanel</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to a month or year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No journal entries yet. Click a day above to start one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 word</source>
        <translation type="unfinished">1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished">%1 Wörter</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Copy Markdown Link</source>
        <translation type="unfinished">Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Löschen</translation>
    </message>
</context>
<context>
    <name>velto::JournalSettingsTab</name>
    <message>
        <source>Journal</source>
        <translation type="unfinished">Journal</translation>
    </message>
    <message>
        <source>New entries (Go ▸ Today&apos;s Journal Entry, Ctrl+Alt+J) start from this template. Automatic uses a Templates document named “Journal” when one exists, else a dated heading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (Draft ▸ Journal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The binder folder entries live in. Automatic creates a Journal folder in the draft on first use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How entries are filed inside the Journal folder. Numeric folders keep the binder in date order in every language; the month-name layout is easier to browse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How today&apos;s entry is titled — shown with today&apos;s date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add documents to the Templates folder to choose one here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::LastExportLine</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Export Again</source>
        <translation type="unfinished">Erneut exportieren</translation>
    </message>
</context>
<context>
    <name>velto::LinkedObjectPicker</name>
    <message>
        <source>New Linked Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MCPSettingsSection</name>
    <message>
        <source>MCP integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto MCP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External MCP servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptCheckSheet</name>
    <message>
        <source>Check Manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every @reference resolves to a label, every label is used, and every citation key is in the bibliography.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled documents only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check only what reaches the compiled document (Include in Compile), or everything in the binder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Stop this check; the last result stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
    <message>
        <source>Reading the manuscript…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found — every reference resolves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to look at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or fold the %1 findings of this kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show “%1” in the editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptDiffSheet</name>
    <message>
        <source>Compare Manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No snapshots yet. Take one (Alt+S) at a milestone — before a submission, say — and this will show everything that changed since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has changed since then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For pasting into a response to reviewers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
</context>
<context>
    <name>velto::ManuscriptMapper</name>
    <message>
        <source>Mapping needs at least two documents on this board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No @fig:, @sec:, or [[wikilink]] connections between these documents yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MarkdownEditor</name>
    <message>
        <source>Find…</source>
        <translation type="unfinished">Suchen…</translation>
    </message>
    <message>
        <source>Find and Replace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished">Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished">Rückwärts suchen</translation>
    </message>
    <message>
        <source>Use Selection for Find</source>
        <translation type="unfinished">Auswahl zum Suchen verwenden</translation>
    </message>
    <message>
        <source>This document is too long to edit here: it has %1 characters, and documents of up to %2 characters can be edited. It is open read-only and shows its first %3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MarkdownImportSheet</name>
    <message>
        <source>Import Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will be added to the manuscript. Choose how to split it into documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation type="unfinished">Aufteilen bei:</translation>
    </message>
    <message>
        <source>Don&apos;t split — one document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top level (#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two levels (##)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three levels (###)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nest sub-sections as child documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A section with sub-sections becomes a parent document that keeps its own text, with the sub-sections as children — matching the outline. Off: every section is a flat sibling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importieren</translation>
    </message>
</context>
<context>
    <name>velto::MarkdownMessageView</name>
    <message>
        <source>Show the Whole Reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MissingFileNote</name>
    <message>
        <source>File is missing from the project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the file on this computer; a copy goes back where this entry expects it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading? Check Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::MultiSelectionInspector</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Section Type</source>
        <translation>Abschnittstyp</translation>
    </message>
</context>
<context>
    <name>velto::NameIndexSheet</name>
    <message>
        <source>Name Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished">Filter</translation>
    </message>
    <message>
        <source>No recurring names found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names that appear at least twice in the compiled draft are indexed with per-document counts. If a name isn&apos;t picked up automatically, add it below — added names are always tracked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Aktualisieren</translation>
    </message>
    <message>
        <source>Add a name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
    <message>
        <source>Hidden (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinned — always indexed, even below two mentions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the first mention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a name — hide it from the index (Restore lives in the Hidden menu below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mentions in the compiled draft yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to “%1” in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin “%1” to the Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Name — Hide “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::NavigatorDialog</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished">Gehe zu</translation>
    </message>
    <message>
        <source>unnumbered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return shows it in the Bibliography; right-click to cite it at the caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Tag…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cite at Caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Umbenennen</translation>
    </message>
</context>
<context>
    <name>velto::OutlineItemModel</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::OutlineList</name>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contents</source>
        <translation type="unfinished">Inhalt zeigen</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation type="unfinished">Im Editor öffnen</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word-count goal for this section (blank = none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synopsis…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::OutlineModeBadge</name>
    <message>
        <source>Outliner Mode is on. Click ✕ or press Ctrl+8 to leave it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outliner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Outliner Mode (Ctrl+8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Outliner Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::OutlineRowDelegate</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Ohne Titel</translation>
    </message>
    <message>
        <source>No Label</source>
        <translation type="unfinished">Kein Etikett</translation>
    </message>
    <message>
        <source>No Status</source>
        <translation type="unfinished">Kein Status</translation>
    </message>
</context>
<context>
    <name>velto::OutlineView</name>
    <message>
        <source>No documents in this section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to outline — add a section below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New section right after the selection, same level, title ready to type (Ctrl+Return · Ctrl+Shift+Return for a child)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder (Research and Templates only — nest documents in the draft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished">Gliederung</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Ohne Titel</translation>
    </message>
</context>
<context>
    <name>velto::OutputTab</name>
    <message>
        <source>Typst renders PDFs in seconds without LaTeX. Citations (citeproc), cross-references, numbering, and TOC work; raw LaTeX blocks are dropped. Choose “Typst (.typ)” as the format to export editable Typst source instead.</source>
        <translation>Typst erzeugt PDFs in Sekunden ohne LaTeX. Zitate (citeproc), Querverweise, Nummerierung und Inhaltsverzeichnis funktionieren; rohe LaTeX-Blöcke entfallen. Wählen Sie „Typst (.typ)“ als Format, um stattdessen bearbeitbaren Typst-Quelltext zu exportieren.</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <translation>Renderer:</translation>
    </message>
    <message>
        <source>Insert binder titles as headings</source>
        <translation>Binder-Titel als Überschriften einfügen</translation>
    </message>
    <message>
        <source>Skip a document’s first heading if it repeats its title</source>
        <translation>Erste Überschrift eines Dokuments auslassen, wenn sie seinen Titel wiederholt</translation>
    </message>
    <message>
        <source>When a document’s body opens with a heading identical to its binder title — same level and text — that heading is dropped so the title isn’t printed twice. A heading that differs in level or wording is kept.</source>
        <translation>Beginnt der Text eines Dokuments mit einer Überschrift, die seinem Binder-Titel gleicht – gleiche Ebene und gleicher Text –, entfällt sie, damit der Titel nicht doppelt erscheint. Eine Überschrift mit anderer Ebene oder anderem Wortlaut bleibt.</translation>
    </message>
    <message>
        <source>Number sections</source>
        <translation>Abschnitte nummerieren</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Standalone Typst document</source>
        <translation>Eigenständiges Typst-Dokument</translation>
    </message>
    <message>
        <source>Includes Pandoc&apos;s document setup (page, text, and title rules). Turn this off to export only the body and use your own Typst template.</source>
        <translation>Enthält die Dokumenteinrichtung von Pandoc (Regeln für Seite, Text und Titel). Ausschalten, um nur den Textkörper zu exportieren und eine eigene Typst-Vorlage zu verwenden.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Which LaTeX division the binder&apos;s first level becomes — chapters need a book or report class</source>
        <translation>Zu welcher LaTeX-Gliederungsebene die erste Ebene des Binders wird – Kapitel brauchen eine book- oder report-Klasse</translation>
    </message>
    <message>
        <source>Top level is:</source>
        <translation>Oberste Ebene ist:</translation>
    </message>
    <message>
        <source>Unnumbered, with numbering from the level below</source>
        <translation>Ohne Nummer, Nummerierung ab der Ebene darunter</translation>
    </message>
    <message>
        <source>Proposal style: “Project Description” carries no number, and the sections inside it number 1, 2, 3 — not 1.1, 1.2. Top-level headings compile as \chapter*/\section* and sections number from 1 again, independent of the part they sit in.</source>
        <translation>Antragsstil: „Projektbeschreibung“ trägt keine Nummer, und die Abschnitte darin zählen 1, 2, 3 – nicht 1.1, 1.2. Überschriften der obersten Ebene werden als \chapter*/\section* kompiliert, und die Abschnittsnummern beginnen wieder bei 1, unabhängig vom Teil, in dem sie stehen.</translation>
    </message>
    <message>
        <source>The engine&apos;s default font</source>
        <translation>Standardschrift der Engine</translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation>Textschrift:</translation>
    </message>
    <message>
        <source>Split into one file per section</source>
        <translation>In eine Datei pro Abschnitt aufteilen</translation>
    </message>
    <message>
        <source>A master file plus a sections/ folder — the master carries the preamble and \input lines, each chapter is its own editable file. This is what makes a long document workable in Overleaf.</source>
        <translation>Eine Hauptdatei und ein Ordner sections/ – die Hauptdatei enthält die Präambel und die \input-Zeilen, jedes Kapitel ist eine eigene bearbeitbare Datei. So wird ein langes Dokument in Overleaf handhabbar.</translation>
    </message>
    <message>
        <source>Top level (chapters)</source>
        <translation>Oberste Ebene (Kapitel)</translation>
    </message>
    <message>
        <source>Two levels down</source>
        <translation>Zwei Ebenen tiefer</translation>
    </message>
    <message>
        <source>Three levels down</source>
        <translation>Drei Ebenen tiefer</translation>
    </message>
    <message>
        <source>Every document</source>
        <translation>Jedes Dokument</translation>
    </message>
    <message>
        <source>How far down the binder to break the document up — a paper usually wants one file per section, a thesis one per chapter</source>
        <translation>Wie tief im Binder das Dokument aufgeteilt wird – ein Aufsatz will meist eine Datei pro Abschnitt, eine Dissertation eine pro Kapitel</translation>
    </message>
    <message>
        <source>Split at:</source>
        <translation>Aufteilen bei:</translation>
    </message>
    <message>
        <source>Submission bundle (figures and .bib as separate files)</source>
        <translation>Einreichungspaket (Abbildungen und .bib als eigene Dateien)</translation>
    </message>
    <message>
        <source>A dated folder holding the manuscript, every figure as its own numbered file, a caption list, the bibliography as one References.bib, and a README recording how it was produced</source>
        <translation>Ein datierter Ordner mit dem Manuskript, jeder Abbildung als eigener nummerierter Datei, einer Liste der Bildunterschriften, dem Literaturverzeichnis als eine References.bib und einer README, die festhält, wie er entstand</translation>
    </message>
    <message>
        <source>Also include:</source>
        <translation>Außerdem einschließen:</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Markdown source</source>
        <translation>Markdown-Quelltext</translation>
    </message>
    <message>
        <source>Extra deliverables compiled into the same folder beside the format chosen above — one bundle with everything a journal upload needs</source>
        <translation>Zusätzliche Ergebnisse, die neben dem oben gewählten Format in denselben Ordner kompiliert werden – ein Paket mit allem, was der Upload bei einer Zeitschrift braucht</translation>
    </message>
    <message>
        <source>Check cross-references and citations first</source>
        <translation>Zuerst Querverweise und Zitate prüfen</translation>
    </message>
    <message>
        <source>Runs Check Manuscript (Ctrl+Alt+K) before compiling — a broken @fig: reference prints as “??” in the output</source>
        <translation>Führt vor dem Kompilieren „Manuskript prüfen“ (Strg+Alt+K) aus – ein kaputter @fig:-Verweis erscheint in der Ausgabe als „??“</translation>
    </message>
    <message>
        <source>Snapshot the manuscript</source>
        <translation>Schnappschuss des Manuskripts erstellen</translation>
    </message>
    <message>
        <source>Keeps the text that produced this file, labelled with the format and date, so Compare Manuscript can answer “what changed since we submitted?”. An unchanged manuscript is skipped.</source>
        <translation>Bewahrt den Text auf, aus dem diese Datei entstand, mit Format und Datum, damit „Manuskript vergleichen“ die Frage „Was hat sich seit der Einreichung geändert?“ beantworten kann. Ein unverändertes Manuskript wird übersprungen.</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>In the document</source>
        <translation>Im Dokument</translation>
    </message>
    <message>
        <source>Separate review file</source>
        <translation>Eigene Prüfdatei</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Editorial comments are left out unless you ask for them — a submission should never carry them by accident</source>
        <translation>Redaktionelle Kommentare werden weggelassen, solange Sie sie nicht anfordern – eine Einreichung soll sie nie versehentlich enthalten</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Remove (accept all)</source>
        <translation>Entfernen (alle annehmen)</translation>
    </message>
    <message>
        <source>Show as tracked changes</source>
        <translation>Als nachverfolgte Änderungen zeigen</translation>
    </message>
    <message>
        <source>Original (reject all)</source>
        <translation>Original (alle ablehnen)</translation>
    </message>
    <message>
        <source>Tracked changes:</source>
        <translation>Nachverfolgte Änderungen:</translation>
    </message>
    <message>
        <source>The defaults file decides every option for this card (Advanced).</source>
        <translation>Die Defaults-Datei bestimmt jede Option dieser Karte (Erweitert).</translation>
    </message>
    <message>
        <source>Options the defaults file sets are left to it (see Advanced).</source>
        <translation>Optionen, die die Defaults-Datei setzt, bleiben ihr überlassen (siehe Erweitert).</translation>
    </message>
    <message>
        <source> Plain Markdown has no include syntax, so the master lists the files and the pandoc command that builds them — choose Quarto (.qmd) for real includes.</source>
        <translation> Reines Markdown kennt keine Einbinde-Syntax; daher nennt die Hauptdatei die Dateien und den pandoc-Befehl, der sie zusammensetzt – wählen Sie Quarto (.qmd) für echtes Einbinden.</translation>
    </message>
</context>
<context>
    <name>velto::PasscodeAlert</name>
    <message>
        <source>Incorrect Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passcode Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That passcode didn’t match. Try again, or cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shared project is protected. Enter its passcode to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Öffnen</translation>
    </message>
</context>
<context>
    <name>velto::PdfFailureView</name>
    <message>
        <source>The PDF didn&apos;t render</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfPreviewWindow</name>
    <message>
        <source>PDF Preview — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has changed since this PDF was rendered — Refresh to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Aktualisieren</translation>
    </message>
    <message>
        <source>Render the current text to PDF through the PDF engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfReaderClient</name>
    <message>
        <source>The PDF reader could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF took too long to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader stopped before the file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfReadingView</name>
    <message>
        <source>This page could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PdfRenderingIndicator</name>
    <message>
        <source>Rendering the PDF…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PreviewControlBar</name>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Re-render the preview (picks up changed figures, styles, and files on disk)</source>
        <translation>Vorschau neu rendern (übernimmt geänderte Abbildungen, Stile und Dateien auf der Festplatte)</translation>
    </message>
    <message>
        <source>Current document only</source>
        <translation>Nur aktuelles Dokument</translation>
    </message>
    <message>
        <source>Whole manuscript — resolves @fig:/@tbl:/@eq: references across all documents</source>
        <translation>Ganzes Manuskript – löst @fig:-/@tbl:-/@eq:-Verweise über alle Dokumente auf</translation>
    </message>
    <message>
        <source>Preview scope: the current document, or the whole manuscript (resolves @fig:/@tbl:/@eq: references across documents)</source>
        <translation>Umfang der Vorschau: das aktuelle Dokument oder das ganze Manuskript (löst @fig:-/@tbl:-/@eq:-Verweise dokumentübergreifend auf)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset zoom to 100%</source>
        <translation>Zoom auf 100 % zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Preview style: %1 — choose the font and layout used by the HTML preview</source>
        <translation>Vorschaustil: %1 – Schrift und Layout der HTML-Vorschau wählen</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental). PDF: paged, print-fidelity typeset pages.</source>
        <translation>Web: auswählbares HTML, per Doppelklick zur Quelle springen (der HTML-Export von Typst ist experimentell). PDF: gesetzte Seiten wie im Druck.</translation>
    </message>
    <message>
        <source>Web: selectable HTML you can double-click to jump to the source (Typst HTML export is experimental)</source>
        <translation>Web: auswählbares HTML, per Doppelklick zur Quelle springen (der HTML-Export von Typst ist experimentell)</translation>
    </message>
    <message>
        <source>PDF: paged, print-fidelity typeset pages</source>
        <translation>PDF: gesetzte Seiten wie im Druck</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type. PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits to update them.</source>
        <translation>Web: die HTML-Vorschau, aktualisiert beim Schreiben. PDF: die tatsächlichen Druckseiten, über die PDF-Engine gerendert – nach Änderungen „Aktualisieren“ drücken.</translation>
    </message>
    <message>
        <source>Web: the HTML preview, updated as you type</source>
        <translation>Web: die HTML-Vorschau, aktualisiert beim Schreiben</translation>
    </message>
    <message>
        <source>PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits</source>
        <translation>PDF: die tatsächlichen Druckseiten, über die PDF-Engine gerendert – nach Änderungen „Aktualisieren“ drücken</translation>
    </message>
    <message>
        <source>Rendering with Quarto — resolves cross-references, renders Mermaid, and includes code output when present. Click to turn off; re-runs on refresh, not while you type.</source>
        <translation>Rendern mit Quarto – löst Querverweise auf, rendert Mermaid und bindet vorhandene Codeausgaben ein. Klicken zum Ausschalten; läuft beim Aktualisieren neu, nicht beim Schreiben.</translation>
    </message>
    <message>
        <source>Render with Quarto to resolve references such as @fig-example and draw Mermaid diagrams. Code cells run when present.</source>
        <translation>Mit Quarto rendern, um Verweise wie @fig-example aufzulösen und Mermaid-Diagramme zu zeichnen. Vorhandene Codezellen werden ausgeführt.</translation>
    </message>
    <message>
        <source>Code cells run only in a project you trust; until then Quarto renders them without running them.</source>
        <translation>Codezellen laufen nur in einem Projekt, dem Sie vertrauen; bis dahin rendert Quarto sie, ohne sie auszuführen.</translation>
    </message>
</context>
<context>
    <name>velto::PreviewPane</name>
    <message>
        <source>Close the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a document to see its live preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the %1 PDF in a separate window (movable and resizable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the %1 as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t export the PDF: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the render was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PreviewWebView</name>
    <message>
        <source>Print “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::PreviewWindow</name>
    <message>
        <source>Select a document to preview it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview — %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ProblemsPanel</name>
    <message>
        <source>Show All…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ProjectContentView</name>
    <message>
        <source>End search</source>
        <translation>Suche beenden</translation>
    </message>
</context>
<context>
    <name>velto::ProjectHealthSheet</name>
    <message>
        <source>Project Health</source>
        <translation>Projektzustand</translation>
    </message>
    <message>
        <source>Safety, sync, and readiness for “%1”.</source>
        <translation>Sicherheit, Synchronisierung und Bereitschaft von „%1“.</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Velto Cloud</source>
        <translation>Velto Cloud</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische Sicherungen</translation>
    </message>
    <message>
        <source>Recovered conflict copies</source>
        <translation>Wiederhergestellte Konfliktkopien</translation>
    </message>
    <message>
        <source>Manuscript</source>
        <translation>Manuskript</translation>
    </message>
    <message>
        <source>Manuscript check</source>
        <translation>Manuskriptprüfung</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Assets &amp; files</source>
        <translation>Material &amp; Dateien</translation>
    </message>
    <message>
        <source>Linked files</source>
        <translation>Verknüpfte Dateien</translation>
    </message>
    <message>
        <source>Project on disk</source>
        <translation>Projekt auf der Festplatte</translation>
    </message>
    <message>
        <source>Largest files</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <source>External tools</source>
        <translation>Externe Werkzeuge</translation>
    </message>
    <message>
        <source>Pandoc</source>
        <translation>Pandoc</translation>
    </message>
    <message>
        <source>PDF engines</source>
        <translation>PDF-Engines</translation>
    </message>
    <message>
        <source>This view reports status only; it never changes your manuscript.</source>
        <translation>Diese Ansicht meldet nur den Zustand; sie ändert nie Ihr Manuskript.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Show…</source>
        <translation>Zeigen…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Nothing over 256 KB — no cleanup needed.</source>
        <translation>Nichts über 256 KB – kein Aufräumen nötig.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Select jumps to the file in the binder — deleting it there removes it from the project (and, for shared projects, from the server and every device).</source>
        <translation>„Auswählen“ springt zur Datei im Binder – dort gelöscht, verschwindet sie aus dem Projekt (und bei geteilten Projekten vom Server und von jedem Gerät).</translation>
    </message>
</context>
<context>
    <name>velto::ProjectSettingsSheet</name>
    <message>
        <source>Project Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished">Editor</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation type="unfinished">Leinwand</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation type="unfinished">Kompilieren</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished">Journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Speichern</translation>
    </message>
</context>
<context>
    <name>velto::ProjectTrustDialog</name>
    <message>
        <source>Refused even when trusted (they name a file or code; type them in Project Settings to use them):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults file left out even when trusted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run This Project’s Own Tools?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” carries compile settings that run programs or read files on this computer. They came with the project, so Velto uses none of them until you say so. This is exactly what would run or be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust only a project you know. If any of these files change later, you are asked again. Without trust the compile still runs, with the program&apos;s own settings only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished">Nicht jetzt</translation>
    </message>
    <message>
        <source>Don’t Trust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust This Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::QtSpeechEngine</name>
    <message>
        <source>No speech engine is installed. Install speech-dispatcher with espeak-ng (or flite) to read aloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not speak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not speak: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::QuickCapturePanel</name>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellnotiz</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation>Velto Writer beenden</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>A thought, a quote, a BibTeX entry…</source>
        <translation>Ein Gedanke, ein Zitat, ein BibTeX-Eintrag…</translation>
    </message>
    <message>
        <source>Clear the text</source>
        <translation>Text leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Journal Calendar</source>
        <translation>Journalkalender</translation>
    </message>
    <message>
        <source>Open the Journal Calendar in the project window</source>
        <translation>Den Journalkalender im Projektfenster öffnen</translation>
    </message>
    <message>
        <source>Add Files to Research</source>
        <translation>Dateien zur Recherche hinzufügen</translation>
    </message>
    <message>
        <source>Add files to the project&apos;s Research folder…</source>
        <translation>Dateien zum Rechercheordner des Projekts hinzufügen…</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Add to References</source>
        <translation>Zur Literatur hinzufügen</translation>
    </message>
    <message>
        <source>Add to today&apos;s journal entry (created if there isn&apos;t one)</source>
        <translation>Zum heutigen Journaleintrag hinzufügen (wird angelegt, falls keiner existiert)</translation>
    </message>
    <message>
        <source>Open a project to write in its journal</source>
        <translation>Öffnen Sie ein Projekt, um in sein Journal zu schreiben</translation>
    </message>
    <message>
        <source>Add to the project&apos;s Inbox document</source>
        <translation>Zum Dokument „Eingang“ des Projekts hinzufügen</translation>
    </message>
    <message>
        <source>Add to the Inbox — kept for the next project you open</source>
        <translation>Zum Eingang hinzufügen – aufbewahrt für das nächste Projekt, das Sie öffnen</translation>
    </message>
    <message>
        <source>Add these BibTeX entries to the project&apos;s References file; keys already there are skipped</source>
        <translation>Diese BibTeX-Einträge zur Literaturdatei des Projekts hinzufügen; vorhandene Schlüssel werden übersprungen</translation>
    </message>
    <message>
        <source>Open a project to add BibTeX to its References</source>
        <translation>Öffnen Sie ein Projekt, um BibTeX zu seiner Literatur hinzuzufügen</translation>
    </message>
    <message>
        <source>Paste BibTeX entries to add them to the project&apos;s References</source>
        <translation>BibTeX-Einträge einfügen, um sie zur Literatur des Projekts hinzuzufügen</translation>
    </message>
    <message>
        <source>Added 1 reference</source>
        <translation>1 Literaturangabe hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 references</source>
        <translation>%1 Literaturangaben hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1, skipped %2 already there</source>
        <translation>%1 hinzugefügt, %2 bereits vorhandene übersprungen</translation>
    </message>
    <message>
        <source>Already in References: %1</source>
        <translation>Bereits in der Literatur: %1</translation>
    </message>
    <message>
        <source>That BibTeX couldn&apos;t be read — check its braces and commas.</source>
        <translation>Dieses BibTeX ließ sich nicht lesen – prüfen Sie Klammern und Kommas.</translation>
    </message>
    <message>
        <source>Add to Research</source>
        <translation>Zur Recherche hinzufügen</translation>
    </message>
    <message>
        <source>Choose files to copy into “%1” ▸ Research.</source>
        <translation>Dateien wählen, die nach „%1“ ▸ Recherche kopiert werden.</translation>
    </message>
</context>
<context>
    <name>velto::QuickCaptureTray</name>
    <message>
        <source>Velto Writer Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation type="unfinished">Schnellnotiz</translation>
    </message>
    <message>
        <source>Quit Velto Writer</source>
        <translation type="unfinished">Velto Writer beenden</translation>
    </message>
</context>
<context>
    <name>velto::QuickOpenDialog</name>
    <message>
        <source>Open a document…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Documents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::QuickReferenceWindow</name>
    <message>
        <source>Show the inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop keeping this window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this window on top (pin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Ohne Titel</translation>
    </message>
    <message>
        <source>This document is no longer in the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders can&apos;t be detached — open one of their documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 word</source>
        <translation type="unfinished">1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished">%1 Wörter</translation>
    </message>
    <message>
        <source>%1 words in this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 words toward this document&apos;s goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReadAloudController</name>
    <message>
        <source>Reading aloud stopped: the speech engine did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading aloud stopped: nothing was heard. The speech engine did not begin to speak within a few seconds; check that this computer has a working sound output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading aloud stopped: the speech engine stopped in the middle of a sentence and did not go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReadOnlyNoticeStrip</name>
    <message>
        <source>This document is open read-only, and its file is never written over. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReadingPane</name>
    <message>
        <source>Couldn’t Quote This Selection</source>
        <translation>Diese Auswahl ließ sich nicht zitieren</translation>
    </message>
    <message>
        <source>Select text in the preview and try again.</source>
        <translation>Text in der Vorschau auswählen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Citation key matched from the bibliography by title</source>
        <translation>Zitierschlüssel über den Titel im Literaturverzeichnis gefunden</translation>
    </message>
    <message>
        <source>Find in PDF</source>
        <translation>Im PDF suchen</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Highlight the selected passage in the PDF (select a highlighted passage and click again to remove it). Saved into the PDF file itself, so it shows in other PDF readers too.</source>
        <translation>Die ausgewählte Passage im PDF hervorheben (eine hervorgehobene Passage auswählen und erneut klicken, um sie zu entfernen). Wird in der PDF-Datei selbst gespeichert und erscheint so auch in anderen PDF-Readern.</translation>
    </message>
    <message>
        <source>Attach a note to the selected passage — saved in the PDF as a comment, readable in other PDF readers</source>
        <translation>Eine Notiz an die ausgewählte Passage heften – im PDF als Kommentar gespeichert, in anderen PDF-Readern lesbar</translation>
    </message>
    <message>
        <source>Your notes and highlights in this PDF</source>
        <translation>Ihre Notizen und Hervorhebungen in diesem PDF</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitieren</translation>
    </message>
    <message>
        <source>Insert the selected passage into the document as a block quote with its citation and page</source>
        <translation>Die ausgewählte Passage als Blockzitat mit Quellenangabe und Seite ins Dokument einfügen</translation>
    </message>
    <message>
        <source>Cite</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Insert a citation at the caret — the matched reference, or pick one (with the page, if a passage is selected)</source>
        <translation>Eine Quellenangabe an der Einfügemarke einfügen – die gefundene Literaturangabe oder eine gewählte (mit Seite, wenn eine Passage ausgewählt ist)</translation>
    </message>
    <message>
        <source>Select text in the Office preview, then insert it as a block quote with its matched citation</source>
        <translation>Text in der Office-Vorschau auswählen und dann als Blockzitat mit der gefundenen Quellenangabe einfügen</translation>
    </message>
    <message>
        <source>Close the reading pane</source>
        <translation>Lesebereich schließen</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1.</source>
        <translation>%1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The preview has no selected text. Select a passage in the preview first. If this file&apos;s preview doesn&apos;t show its text, open it in its Office app to copy the passage.</source>
        <translation>In der Vorschau ist kein Text ausgewählt. Wählen Sie zuerst eine Passage in der Vorschau. Zeigt die Vorschau dieser Datei ihren Text nicht, öffnen Sie sie in ihrem Office-Programm, um die Passage zu kopieren.</translation>
    </message>
    <message>
        <source>Cite %1</source>
        <translation>%1 zitieren</translation>
    </message>
    <message>
        <source>No references yet — add a .bib file to the project</source>
        <translation>Noch keine Literatur – fügen Sie dem Projekt eine .bib-Datei hinzu</translation>
    </message>
    <message>
        <source>Or choose another</source>
        <translation>Oder eine andere wählen</translation>
    </message>
    <message>
        <source>Choose a reference</source>
        <translation>Literaturangabe wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>No notes or highlights yet.
Select a passage, then use the highlighter or the note button.</source>
        <translation>Noch keine Notizen oder Hervorhebungen.
Wählen Sie eine Passage und nutzen Sie dann den Textmarker oder die Notiz-Schaltfläche.</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>p. %1</source>
        <translation>S. %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>velto::RenameLineEdit</name>
    <message>
        <source>Name</source>
        <translation type="unfinished">Name</translation>
    </message>
</context>
<context>
    <name>velto::RenameProjectAlert</name>
    <message>
        <source>Rename Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This renames the project file itself, so the window title and the file always agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished">Umbenennen</translation>
    </message>
</context>
<context>
    <name>velto::ResearchFileViewer</name>
    <message>
        <source>Copy Markdown Link</source>
        <translation type="unfinished">Markdown-Link kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished">Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Downloading from the cloud drive…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t download this file from the cloud drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ReviewPanel</name>
    <message>
        <source>Select a document to see its comments and suggested changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::RewritePromptsEditor</name>
    <message>
        <source>Add</source>
        <translation type="unfinished">Hinzufügen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this prompt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::RewriteSheet</name>
    <message>
        <source>Rewrite Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved prompts — add, edit, or delete them in Preferences ▸ Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this instruction to your prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the suggestion directly; turn off to see it as a diff again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Claude&apos;s rewrite, then click here to compare it with your original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished">Ersetzen</translation>
    </message>
    <message>
        <source>Suggest Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply as review suggestions — each change accepted or rejected in the inspector, attributed to the assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the rewrite directly, without review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::ScriveningsStack</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished">Ohne Titel</translation>
    </message>
    <message>
        <source>Open alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open only this document, without its subdocuments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>velto::ShapePalette</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SingleFileRow</name>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished">Umbenennen…</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished">Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SingleFileSidebar</name>
    <message>
        <source>Choose how documents are sorted</source>
        <translation>Wählen, wie Dokumente sortiert werden</translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Sortieren nach </translation>
    </message>
    <message>
        <source>Document Binder</source>
        <translation>Dokument-Binder</translation>
    </message>
    <message>
        <source>No open text files.</source>
        <translation>Keine offenen Textdateien.</translation>
    </message>
    <message>
        <source>No files match this search.</source>
        <translation>Keine Datei passt zu dieser Suche.</translation>
    </message>
    <message>
        <source>Matches in Document Binder</source>
        <translation>Treffer im Dokument-Binder</translation>
    </message>
    <message>
        <source>No matches in open files.</source>
        <translation>Keine Treffer in offenen Dateien.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>No headings in this file.</source>
        <translation>Keine Überschriften in dieser Datei.</translation>
    </message>
    <message>
        <source>%1 · line %2</source>
        <translation>%1 · Zeile %2</translation>
    </message>
    <message>
        <source>Untitled heading</source>
        <translation>Überschrift ohne Titel</translation>
    </message>
    <message>
        <source>Standalone File</source>
        <translation>Einzelne Datei</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Show the file in the file manager</source>
        <translation>Die Datei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter open files and search their text</source>
        <translation>Offene Dateien filtern und ihren Text durchsuchen</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Search open files (Ctrl+Shift+F)</source>
        <translation>Offene Dateien durchsuchen (Strg+Umschalt+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New file (click) — or open an existing one (arrow)</source>
        <translation>Neue Datei (Klick) – oder eine vorhandene öffnen (Pfeil)</translation>
    </message>
    <message>
        <source>New or open a file</source>
        <translation>Datei anlegen oder öffnen</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Neue Datei…</translation>
    </message>
</context>
<context>
    <name>velto::SnapshotNamerAlert</name>
    <message>
        <source>Take Snapshot</source>
        <translation type="unfinished">Schnappschuss erstellen</translation>
    </message>
    <message>
        <source>A named copy of this document, kept in the project. Browse Snapshots (%1) compares and restores it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished">Etikett</translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesEditor</name>
    <message>
        <source>Add Span Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples: &lt;code&gt;[T]{.dropcap}&lt;/code&gt;, &lt;code&gt;[Guide]{v=guide}&lt;/code&gt;. Add the same selector more than once to combine looks. Editor only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use .class, #id, or key=value (for example, v=guide).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this span style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SpanStylesSheet</name>
    <message>
        <source>Span Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Markdown classes to editor-only looks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
</context>
<context>
    <name>velto::SpellingPanel</name>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This &amp;document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole &amp;project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the dictionary…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install one with your package manager (for example hunspell-en-us or hunspell-de-de), then open this panel again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No misspelled words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the dictionary: “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SprintController</name>
    <message>
        <source>Sprint over — %1 %2 in %3 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprint: %1 %2 in %3 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::SprintPill</name>
    <message>
        <source>End the sprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::StatusBarTexts</name>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source> words</source>
        <translation> Wörter</translation>
    </message>
    <message>
        <source> min read</source>
        <translation> Min. Lesezeit</translation>
    </message>
    <message>
        <source>Suggesting</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>velto::StoragePane</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Remove Stale Temporary Files</source>
        <translation>Veraltete temporäre Dateien entfernen</translation>
    </message>
    <message>
        <source>Velto Writer storage</source>
        <translation>Speicher von Velto Writer</translation>
    </message>
    <message>
        <source>Measuring Velto storage…</source>
        <translation>Speicher von Velto wird gemessen…</translation>
    </message>
    <message>
        <source>Storage details aren’t available yet.</source>
        <translation>Speicherdetails sind noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>App support and backups</source>
        <translation>Programmdaten und Sicherungen</translation>
    </message>
    <message>
        <source>Regenerable cache</source>
        <translation>Wiederherstellbarer Cache</translation>
    </message>
    <message>
        <source>Temporary render files</source>
        <translation>Temporäre Renderdateien</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Älter als 30 Tage</translation>
    </message>
    <message>
        <source>Projects and external tools aren’t included. This view measures only Velto’s own support files, cache, and generated render scratch files.</source>
        <translation>Projekte und externe Werkzeuge sind nicht enthalten. Diese Ansicht misst nur die eigenen Programmdateien, den Cache und die erzeugten Render-Zwischendateien von Velto.</translation>
    </message>
    <message>
        <source>Automatic cleanup</source>
        <translation>Automatisches Aufräumen</translation>
    </message>
    <message>
        <source>At launch, Velto removes only its own temporary compile and preview files older than 30 days. Project folders and other apps’ files are never scanned or changed.</source>
        <translation>Beim Start entfernt Velto nur eigene temporäre Kompilier- und Vorschaudateien, die älter als 30 Tage sind. Projektordner und Dateien anderer Programme werden nie durchsucht oder geändert.</translation>
    </message>
    <message>
        <source>Advanced…</source>
        <translation>Erweitert…</translation>
    </message>
    <message>
        <source>Remove stale Velto temporary files?</source>
        <translation>Veraltete temporäre Dateien von Velto entfernen?</translation>
    </message>
    <message>
        <source>Only Velto-generated compile and preview scratch files older than 30 days will be removed.</source>
        <translation>Es werden nur von Velto erzeugte Kompilier- und Vorschau-Zwischendateien entfernt, die älter als 30 Tage sind.</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Dateien entfernen</translation>
    </message>
    <message>
        <source>No stale Velto temporary files needed removal.</source>
        <translation>Es mussten keine veralteten temporären Dateien von Velto entfernt werden.</translation>
    </message>
    <message>
        <source>Removed </source>
        <translation>Entfernt: </translation>
    </message>
    <message>
        <source> file(s), freeing </source>
        <translation> Datei(en), frei geworden: </translation>
    </message>
</context>
<context>
    <name>velto::StyleTab</name>
    <message>
        <source>Bibliography:</source>
        <translation>Literaturverzeichnis:</translation>
    </message>
    <message>
        <source>The CSL style used by every renderer and the preview — download styles from the Zotero style repository</source>
        <translation>Der CSL-Stil, den jeder Renderer und die Vorschau verwenden – Stile gibt es im Zotero-Stilverzeichnis</translation>
    </message>
    <message>
        <source>Citation style:</source>
        <translation>Zitierstil:</translation>
    </message>
    <message>
        <source>A .docx whose styles format the compiled Word document — e.g. a journal or thesis template. In Word: modify a document’s styles, save it, choose it here.</source>
        <translation>Eine .docx, deren Formatvorlagen das kompilierte Word-Dokument formatieren – etwa die Vorlage einer Zeitschrift oder Hochschule. In Word: die Formatvorlagen eines Dokuments anpassen, speichern und hier wählen.</translation>
    </message>
    <message>
        <source>Word template:</source>
        <translation>Word-Vorlage:</translation>
    </message>
    <message>
        <source>Custom pandoc Lua filters, run after pandoc-crossref. Saved with the compile profile, so different profiles can carry different filters. A filter whose file has moved is skipped.</source>
        <translation>Eigene pandoc-Lua-Filter, ausgeführt nach pandoc-crossref. Mit dem Kompilierprofil gesichert, sodass verschiedene Profile verschiedene Filter tragen können. Ein Filter, dessen Datei verschoben wurde, wird übersprungen.</translation>
    </message>
    <message>
        <source>Lua filters:</source>
        <translation>Lua-Filter:</translation>
    </message>
    <message>
        <source>Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for this project — e.g. put pandoc-ling above citeproc so example refs resolve first. Writes the project&apos;s compile Defaults file, shared with Project Settings ▸ Compile.</source>
        <translation>Ziehen, um die genaue Reihenfolge festzulegen, in der pandoc Filter, citeproc und pandoc-crossref für dieses Projekt ausführt – etwa pandoc-ling über citeproc, damit Beispielverweise zuerst aufgelöst werden. Schreibt die Defaults-Datei des Projekts, die es mit Projekteinstellungen ▸ Kompilieren teilt.</translation>
    </message>
    <message>
        <source>This project uses a compile Defaults file (Project Settings), which controls filter order — including placement relative to citeproc. These profile filters run after the file&apos;s filters.</source>
        <translation>Dieses Projekt verwendet eine Defaults-Datei zum Kompilieren (Projekteinstellungen), die die Reihenfolge der Filter bestimmt – auch ihre Stellung zu citeproc. Die Filter dieses Profils laufen nach denen der Datei.</translation>
    </message>
    <message>
        <source>Filter order:</source>
        <translation>Filterreihenfolge:</translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation>Formatmetadaten (YAML)</translation>
    </message>
    <message>
        <source>Quarto/pandoc keys merged into the front matter — e.g. fontsize, geometry, mainfont, classoption, toc-depth, or a quarto `format:` block.</source>
        <translation>Quarto-/pandoc-Schlüssel, die in den Vorspann übernommen werden – etwa fontsize, geometry, mainfont, classoption, toc-depth oder ein quarto-Block `format:`.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Set up…</source>
        <translation>Einrichten…</translation>
    </message>
    <message>
        <source>Common Styles</source>
        <translation>Gängige Stile</translation>
    </message>
    <message>
        <source>Choose CSL File…</source>
        <translation>CSL-Datei wählen…</translation>
    </message>
    <message>
        <source>Choose Citation Style (CSL)</source>
        <translation>Zitierstil wählen (CSL)</translation>
    </message>
    <message>
        <source>Citation styles (*.csl *.xml);;All files (*)</source>
        <translation>Zitierstile (*.csl *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>pandoc default styles</source>
        <translation>Standardstile von pandoc</translation>
    </message>
    <message>
        <source>Choose Word Template…</source>
        <translation>Word-Vorlage wählen…</translation>
    </message>
    <message>
        <source>Choose Word Template — a .docx whose styles will format the compiled document</source>
        <translation>Word-Vorlage wählen – eine .docx, deren Formatvorlagen das kompilierte Dokument formatieren</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-Dokumente (*.docx)</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Add Lua Filter…</source>
        <translation>Lua-Filter hinzufügen…</translation>
    </message>
    <message>
        <source>Choose one or more pandoc Lua filter (.lua) files.</source>
        <translation>Eine oder mehrere pandoc-Lua-Filterdateien (.lua) wählen.</translation>
    </message>
    <message>
        <source>Lua filters (*.lua *.LUA);;All files (*)</source>
        <translation>Lua-Filter (*.lua *.LUA);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>velto::SuggestingPane</name>
    <message>
        <source>Full Markup</source>
        <translation>Alle Markierungen</translation>
    </message>
    <message>
        <source>Simple Markup</source>
        <translation>Einfache Markierungen</translation>
    </message>
    <message>
        <source>No Markup</source>
        <translation>Keine Markierungen</translation>
    </message>
    <message>
        <source>How much of each tracked change to show. Full Markup: the complete raw {++ ++} / {-- --} markup in every paragraph, coloured by author — nothing hidden. Simple Markup: the final text with insertions still marked and a margin change bar. No Markup: clean, as if every change were accepted. In Simple and No Markup, the paragraph you&apos;re editing reveals its raw source.</source>
        <translation>Wie viel von jeder nachverfolgten Änderung gezeigt wird. Alle Markierungen: das vollständige rohe Markup {++ ++} / {-- --} in jedem Absatz, nach Person eingefärbt – nichts verborgen. Einfache Markierungen: der Endtext mit weiterhin markierten Einfügungen und einem Änderungsbalken am Rand. Keine Markierungen: sauber, als wäre jede Änderung angenommen. Bei einfachen und keinen Markierungen zeigt der Absatz, den Sie bearbeiten, seinen Quelltext.</translation>
    </message>
    <message>
        <source>Markup:</source>
        <translation>Markierungen:</translation>
    </message>
    <message>
        <source>Word / character</source>
        <translation>Wort / Zeichen</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>How finely an edit is recorded as a suggestion</source>
        <translation>Wie fein eine Änderung als Vorschlag aufgezeichnet wird</translation>
    </message>
    <message>
        <source>Granularity:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>Ausgangsstand:</translation>
    </message>
    <message>
        <source>Save a snapshot when Suggesting starts</source>
        <translation>Beim Start von „Vorschlagen“ einen Schnappschuss sichern</translation>
    </message>
    <message>
        <source>Capture the document the moment you turn tracking on, so you can always compare against it</source>
        <translation>Das Dokument in dem Moment festhalten, in dem Sie die Nachverfolgung einschalten, damit Sie jederzeit damit vergleichen können</translation>
    </message>
    <message>
        <source>Changes are colored by author — each reviewer&apos;s edits in their own color, insertions underlined and deletions struck through. Your color follows the name set in Writing ▸ Your name.</source>
        <translation>Änderungen sind nach Person eingefärbt – die Änderungen jeder prüfenden Person in ihrer eigenen Farbe, Einfügungen unterstrichen, Löschungen durchgestrichen. Ihre Farbe folgt dem Namen unter Schreiben ▸ Ihr Name.</translation>
    </message>
    <message>
        <source>Tracked changes are tinted by who made them, using the shared author palette — the same colors as the web.</source>
        <translation>Nachverfolgte Änderungen sind nach Urheber eingefärbt, mit der gemeinsamen Autorenpalette – denselben Farben wie im Web.</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Farben:</translation>
    </message>
</context>
<context>
    <name>velto::TableEditorSheet</name>
    <message>
        <source>Edit Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the focused row (or the last one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TableOverlay</name>
    <message>
        <source>Rendered table — click to edit its markdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TagIndexRows</name>
    <message>
        <source>Keywords and inline #tags both feed this index.</source>
        <translation>Schlagwörter und #Tags im Text speisen dieses Register.</translation>
    </message>
    <message>
        <source>Tags: %1 · mentions: %2 — click a document to jump to it</source>
        <translation>Tags: %1 · Nennungen: %2 – auf ein Dokument klicken, um dorthin zu springen</translation>
    </message>
    <message>
        <source> · keyword</source>
        <translation> · Schlagwort</translation>
    </message>
    <message>
        <source>Keyword on %1 — opens the document</source>
        <translation>Schlagwort von %1 – öffnet das Dokument</translation>
    </message>
    <message>
        <source>Jump to “#%1” in %2</source>
        <translation>Zu „#%1“ in %2 springen</translation>
    </message>
</context>
<context>
    <name>velto::TagIndexSheet</name>
    <message>
        <source>Tag Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished">Filter</translation>
    </message>
    <message>
        <source>No tags yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add keywords in the inspector, or type #tags straight into the text — both feed one index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished">Aktualisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Fertig</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames it in every document&apos;s Keywords and every inline #tag in the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename “#%1” Everywhere…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TargetEditorRow</name>
    <message>
        <source>Goal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished">Leeren</translation>
    </message>
</context>
<context>
    <name>velto::TargetsPopover</name>
    <message>
        <source>Writing Targets</source>
        <translation>Schreibziele</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>whole manuscript</source>
        <translation>ganzes Manuskript</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Writing Sprint</source>
        <translation>Schreibsprint</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>focused, timed</source>
        <translation>konzentriert, mit Zeitlimit</translation>
    </message>
    <message>
        <source>Goals aren&apos;t saved for a single file — the history below belongs to projects. Open this file in a project to keep its targets.</source>
        <translation>Für eine einzelne Datei werden keine Ziele gesichert – der Verlauf unten gehört zu Projekten. Öffnen Sie diese Datei in einem Projekt, um ihre Ziele zu behalten.</translation>
    </message>
    <message>
        <source>1 word so far</source>
        <translation>Bisher 1 Wort</translation>
    </message>
    <message>
        <source>%1 words so far</source>
        <translation>Bisher %1 Wörter</translation>
    </message>
</context>
<context>
    <name>velto::TemplateEditorSheet</name>
    <message>
        <source>Edit Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format metadata (YAML)</source>
        <translation type="unfinished">Formatmetadaten (YAML)</translation>
    </message>
    <message>
        <source>The binder structure lives in the template file. To change it, create a project from this template, adjust the binder, and use File ▸ Export Project as Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Speichern</translation>
    </message>
</context>
<context>
    <name>velto::TemplatePickerDialog</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a .veltotemplate file to My Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Save to Velto Cloud…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Wählen…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Duplizieren</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished">Bearbeiten…</translation>
    </message>
    <message>
        <source>Reset to Built-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::TextFontPicker</name>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body font for xelatex/lualatex PDFs. A Unicode-complete face (STIX Two Text, TeX Gyre Termes, DejaVu Serif) sets Greek, subscripts and symbols natively; Latin Modern relies on Velto Writer&apos;s per-character fallbacks. A mainfont in your front matter always wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text font:</source>
        <translation type="unfinished">Textschrift:</translation>
    </message>
    <message>
        <source>Font family name, as the font manager shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed here — xelatex will stop with “font not found”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin Modern (LaTeX default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other…</source>
        <translation type="unfinished">Andere…</translation>
    </message>
</context>
<context>
    <name>velto::ToolSetupSheet</name>
    <message>
        <source>Set Up External Tools</source>
        <translation>Externe Werkzeuge einrichten</translation>
    </message>
    <message>
        <source>Looking for the tools…</source>
        <translation>Werkzeuge werden gesucht…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Diagnose kopieren</translation>
    </message>
    <message>
        <source>Copies the full tool-resolution state — paths, settings, probes — for a bug report</source>
        <translation>Kopiert den vollständigen Stand der Werkzeugsuche – Pfade, Einstellungen, Prüfungen – für einen Fehlerbericht</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Install everything at once</source>
        <translation>Alles auf einmal installieren</translation>
    </message>
    <message>
        <source>Install Tools…</source>
        <translation>Werkzeuge installieren…</translation>
    </message>
    <message>
        <source>Opens a terminal and runs the command — it asks for your password.</source>
        <translation>Öffnet ein Terminal und führt den Befehl aus – er fragt nach Ihrem Passwort.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Kopiert ✓</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Choose Installed Binary…</source>
        <translation>Installiertes Programm wählen…</translation>
    </message>
    <message>
        <source>Point Velto Writer at a copy you&apos;ve already installed</source>
        <translation>Velto Writer auf eine bereits installierte Kopie verweisen</translation>
    </message>
    <message>
        <source>Choose the tool executable or mise shim itself — not the mise or pixi manager.</source>
        <translation>Das Programm des Werkzeugs oder den mise-Shim selbst wählen – nicht den Verwalter mise oder pixi.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>velto::VeltoMCPSetupView</name>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Projects…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a .velto project or a folder containing projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Open Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serve on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port on 127.0.0.1 the server listens on; it applies when the server starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow comments and tracked suggestions over HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy HTTP client configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy bearer token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the HTTP client configuration to a file readable only by you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copied configuration includes the access token. Sharing stops when you quit Velto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command-line server (stdio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto includes a bundled velto-mcp server. Add the projects you want to share with Claude Desktop, Claude Code, Codex, or another MCP client; set a custom executable path only if needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom velto-mcp path (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished">Wählen…</translation>
    </message>
    <message>
        <source>Choose velto-mcp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Bundled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, the generated config removes comment, suggestion, and reference-writing tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated MCP client configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy client config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MCP client launches velto-mcp directly; Velto Writer needn&apos;t be running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project scopes added. The server can access only projects listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove project scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save MCP client configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Velto project scopes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::VoiceChoiceModel</name>
    <message>
        <source>Automatic (best installed)</source>
        <translation type="unfinished">Automatisch (beste installierte)</translation>
    </message>
    <message>
        <source>Loading voices…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WebCaptureSheet</name>
    <message>
        <source>Capture Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves a readable snapshot of the page&apos;s text into Research, with the source link and capture date — safe from link rot, searchable like any note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished">Einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WebPageCapture</name>
    <message>
        <source>The page couldn&apos;t be captured: it took longer than %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: it is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page couldn&apos;t be fetched (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable text found on that page — it may be fully script-rendered. Try printing it to PDF and importing that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the page into Research.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured “%1” into Research</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WelcomeContent</name>
    <message>
        <source>Structured long-form writing
in Markdown &amp; Typst.</source>
        <translation>Strukturiertes Schreiben langer Texte
in Markdown &amp; Typst.</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Neues Projekt…</translation>
    </message>
    <message>
        <source>Start a project from a template — or, from the menu, a single file</source>
        <translation>Ein Projekt aus einer Vorlage beginnen – oder, über das Menü, eine einzelne Datei</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>A single Markdown or Typst file, with no project around it — choose the format in the save panel</source>
        <translation>Eine einzelne Markdown- oder Typst-Datei ohne Projekt darum – das Format im Speicherdialog wählen</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open a Velto project, or a single Markdown, Typst, or text file</source>
        <translation>Ein Velto-Projekt oder eine einzelne Markdown-, Typst- oder Textdatei öffnen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Create a project from a Scrivener project or a folder of Markdown files</source>
        <translation>Ein Projekt aus einem Scrivener-Projekt oder einem Ordner mit Markdown-Dateien erstellen</translation>
    </message>
    <message>
        <source>Import &amp;Scrivener Project…</source>
        <translation>&amp;Scrivener-Projekt importieren…</translation>
    </message>
    <message>
        <source>A new project from a .scriv: its Draft becomes the Draft, its Research the Research folder; synopses, labels and status come too</source>
        <translation>Ein neues Projekt aus einer .scriv: Ihr Entwurf wird zum Entwurf, ihre Recherche zum Rechercheordner; Synopsen, Etiketten und Status kommen mit</translation>
    </message>
    <message>
        <source>Import &amp;Markdown Folder…</source>
        <translation>&amp;Markdown-Ordner importieren…</translation>
    </message>
    <message>
        <source>A new project from a folder of Markdown files: files and subfolders become the Draft; figures and PDFs go to Research</source>
        <translation>Ein neues Projekt aus einem Ordner mit Markdown-Dateien: Dateien und Unterordner werden zum Entwurf; Abbildungen und PDFs kommen in die Recherche</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the recent projects list</source>
        <translation>Liste der zuletzt geöffneten Projekte leeren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Remove from Recents</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>velto::WholeReplyWindow</name>
    <message>
        <source>Assistant Reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WindowToolbar</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Binder</source>
        <translation>Binder</translation>
    </message>
    <message>
        <source>Show or hide the binder</source>
        <translation>Binder ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the previously viewed document (Ctrl+[)</source>
        <translation>Zurück zum zuvor angesehenen Dokument (Strg+[)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Vorwärts (Strg+])</translation>
    </message>
    <message>
        <source>Composition Mode</source>
        <translation>Kompositionsmodus</translation>
    </message>
    <message>
        <source>Write in the distraction-free room (F11) — Shift-click for a window instead of full screen</source>
        <translation>Im ablenkungsfreien Raum schreiben (F11) – Umschalt-Klick für ein Fenster statt Vollbild</translation>
    </message>
</context>
<context>
    <name>velto::WorkflowSettingsTab</name>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename what each color means in this project. Empty = the color&apos;s own name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workflow steps offered everywhere a status is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the built-in status list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <source>Remove this status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryChart</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingHistoryView</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words you write each day will chart here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingPane</name>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Attributed to your comments and suggested edits, so co-authors sharing this project can tell whose is whose. Stored in the project&apos;s side files and nowhere else.</source>
        <translation>Wird Ihren Kommentaren und Änderungsvorschlägen zugeordnet, damit Mitautoren dieses Projekts erkennen, was von wem ist. Nur in den Begleitdateien des Projekts gespeichert.</translation>
    </message>
    <message>
        <source>Enable live co-editing</source>
        <translation>Gemeinsames Live-Bearbeiten aktivieren</translation>
    </message>
    <message>
        <source>Sync edits live with collaborators on shared server projects. Off keeps this project local-only until you turn it back on.</source>
        <translation>Änderungen live mit Mitwirkenden an geteilten Serverprojekten abgleichen. Aus hält dieses Projekt nur lokal, bis Sie es wieder einschalten.</translation>
    </message>
    <message>
        <source>Show collaborators&apos; cursors</source>
        <translation>Cursor der Mitwirkenden zeigen</translation>
    </message>
    <message>
        <source>Draw each connected co-author&apos;s caret and name tag where they&apos;re typing, live</source>
        <translation>Einfügemarke und Namensschild jeder verbundenen Person live dort zeichnen, wo sie gerade schreibt</translation>
    </message>
    <message>
        <source>Highlight collaborators&apos; selections</source>
        <translation>Auswahl der Mitwirkenden hervorheben</translation>
    </message>
    <message>
        <source>Tint the text another co-author has selected in their presence colour</source>
        <translation>Den Text, den eine andere Person ausgewählt hat, in ihrer Anwesenheitsfarbe tönen</translation>
    </message>
    <message>
        <source>Turns off the on-screen presence layers only — you stay connected and your edits still sync in real time. Authorship colours are turned on per window in View ▸ Show Authorship Colours.</source>
        <translation>Schaltet nur die Anwesenheitsanzeigen auf dem Bildschirm aus – Sie bleiben verbunden, und Ihre Änderungen werden weiter in Echtzeit synchronisiert. Autorenfarben werden pro Fenster unter Ansicht ▸ Autorenfarben einblenden eingeschaltet.</translation>
    </message>
    <message>
        <source>Live co-editing:</source>
        <translation>Live-Bearbeitung:</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Correct spelling automatically</source>
        <translation>Rechtschreibung automatisch korrigieren</translation>
    </message>
    <message>
        <source>Smart quotes, dashes, and text replacement</source>
        <translation>Typografische Anführungszeichen, Striche und Textersetzung</translation>
    </message>
    <message>
        <source>Off by default — curly quotes break markdown code spans, and pandoc typesets smart punctuation at compile time anyway</source>
        <translation>Standardmäßig aus – typografische Anführungszeichen stören Markdown-Codespannen, und pandoc setzt die Zeichensetzung beim Kompilieren ohnehin typografisch</translation>
    </message>
    <message>
        <source>While typing:</source>
        <translation>Beim Schreiben:</translation>
    </message>
    <message>
        <source>Your own words and phrases to flag — one per line, or comma-separated. Matched whole-word, ignoring case. Switch the category on in Write ▸ Style Check.</source>
        <translation>Eigene Wörter und Wendungen, die markiert werden sollen – eine pro Zeile oder durch Kommas getrennt. Nur ganze Wörter, ohne Beachtung der Groß-/Kleinschreibung. Die Kategorie unter Schreiben ▸ Stilprüfung einschalten.</translation>
    </message>
    <message>
        <source>Style Check — custom terms:</source>
        <translation>Stilprüfung – eigene Begriffe:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Automatic (best installed)</source>
        <translation>Automatisch (beste installierte)</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Off: no speech engine is installed (speech-dispatcher with espeak-ng, or flite).</source>
        <translation>Aus: Es ist keine Sprachausgabe installiert (speech-dispatcher mit espeak-ng oder flite).</translation>
    </message>
    <message>
        <source>Review ▸ Read Aloud reads once a speech engine is installed.</source>
        <translation>Überprüfen ▸ Vorlesen liest vor, sobald eine Sprachausgabe installiert ist.</translation>
    </message>
    <message>
        <source>Read aloud:</source>
        <translation>Vorlesen:</translation>
    </message>
    <message>
        <source>Normalize list markers to “-”</source>
        <translation>Listenzeichen zu „-“ vereinheitlichen</translation>
    </message>
    <message>
        <source>* and + unordered list markers become -</source>
        <translation>Die Listenzeichen * und + werden zu -</translation>
    </message>
    <message>
        <source>Fix skipped heading levels</source>
        <translation>Übersprungene Überschriftenebenen korrigieren</translation>
    </message>
    <message>
        <source>A heading may step down at most one level — # followed by ### becomes ## (whole-document clean-ups only)</source>
        <translation>Eine Überschrift darf höchstens eine Ebene tiefer gehen – auf # folgendes ### wird zu ## (nur beim Bereinigen ganzer Dokumente)</translation>
    </message>
    <message>
        <source>Hard-wrap paragraphs at the line-length limit</source>
        <translation>Absätze an der Zeilenlänge fest umbrechen</translation>
    </message>
    <message>
        <source>Plain prose paragraphs re-wrap at the editor&apos;s characters-per-line setting; headings, lists, quotes, tables, and code are untouched, and hard line breaks stay put</source>
        <translation>Einfache Prosaabsätze werden bei der Zeichen-pro-Zeile-Einstellung des Editors neu umbrochen; Überschriften, Listen, Zitate, Tabellen und Code bleiben unberührt, feste Zeilenumbrüche bleiben erhalten</translation>
    </message>
    <message>
        <source>Straighten curly quotes</source>
        <translation>Typografische Anführungszeichen begradigen</translation>
    </message>
    <message>
        <source>“ ” ‘ ’ become straight quotes and … becomes ... — pandoc re-typesets smart punctuation at compile time, so plain source loses nothing</source>
        <translation>“ ” ‘ ’ werden gerade Anführungszeichen und … wird zu ... – pandoc setzt die Zeichensetzung beim Kompilieren wieder typografisch, der reine Quelltext verliert also nichts</translation>
    </message>
    <message>
        <source>Clean Up Text also:</source>
        <translation>Text bereinigen außerdem:</translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetChooser</name>
    <message>
        <source>Writing Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you like to write?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velto Writer can look like a plain-text Markdown editor, like a word processor, or something in between. Pick a starting point — you can change it, or any single setting, in Preferences ▸ General.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velto::WritingPresetRow</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>velto::ZoomControl</name>
    <message>
        <source>Zoom out (Ctrl+−)</source>
        <translation>Verkleinern (Strg+−)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom the view — the text size in Preferences and your exports are unchanged</source>
        <translation>Die Ansicht zoomen – die Textgröße in den Einstellungen und Ihre Exporte bleiben unverändert</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl+=)</source>
        <translation>Vergrößern (Strg+=)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>View zoom — click for actual size (Ctrl+0)</source>
        <translation>Ansichtszoom – klicken für Originalgröße (Strg+0)</translation>
    </message>
</context>
<context>
    <name>velto::ZoteroSearchSheet</name>
    <message>
        <source>Add Reference from Zotero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches the Zotero library on this computer. Nothing goes over the network, and nothing is written back to Zotero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author, title, or year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zotero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Zotero forward — to fix an entry before taking it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Add to Bibliography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
