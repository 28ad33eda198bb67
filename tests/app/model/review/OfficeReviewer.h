/*
 * Turns calls such as accept() and dump() into tab-joined job lines, which wait in memory until
 * run() hands them all to one headless office process. The two sides talk through files: run()
 * writes a numbered job list, names it in an environment variable, and afterwards reads the status
 * file the macro kept beside it. The first run() also makes the private profile and writes the
 * macro over a module there, which later runs of the same object use again. What counts as success
 * is decided by comparing the status lines with the number of jobs queued, not by the exit code of
 * the process.
 */
#pragma once

// LibreOffice, headless, as the reviewer's word processor of the tests: one
// start of it works through a list of jobs (accept or reject every tracked
// change, make a review by a list of edits, list the comments), each job a
// Word file in and a Word file (or a list) out. It runs with a private
// profile and home, in a process group of its own that a time limit ends
// whole; a Basic macro of ours, put into that profile, does the work.

#include "tests/app/support/ProcessFinished.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <unistd.h>

namespace velto::testing {

class OfficeReviewer {
public:
    // The profile and the job lists go into `folder`.
    explicit OfficeReviewer(const QString &folder)
        : m_folder(folder), m_office(QStandardPaths::findExecutable(QStringLiteral("soffice")))
    {
    }

    // False when no soffice was found on the search path at construction; a test can ask this
    // before it queues work that needs the office.
    bool available() const { return !m_office.isEmpty(); }

    // One Word file with every tracked change accepted (or rejected).
    void accept(const QString &in, const QString &out) { m_jobs.append(job({"accept", in, out})); }
    void reject(const QString &in, const QString &out) { m_jobs.append(job({"reject", in, out})); }
    // The edits of `operations` (one a line, see the macro's ApplyOperation:
    // author, track, delete, insert, replace, bold, italic, split, join,
    // comment) made to a Word file, saved as another.
    void review(const QString &in, const QString &operations, const QString &out)
    {
        // `operations` is the path of a file, which the macro opens when the job runs. Its fields
        // are tab-separated; paragraphs and characters count from 0, in the document as the lines
        // before have left it. So "replace", 0, 4, 5, "new" puts "new" in place of characters 4 to
        // 8 of the first paragraph. A "comment" line has paragraph, start, length, author, time
        // and text, the time laid out as in "2024-05-01 10:00", since the macro cuts it at fixed
        // places. Inserted, replacing and comment text may use "\n" and "\t" escapes.
        m_jobs.append(job({"review", in, operations, out}));
    }
    // The comments LibreOffice reads in a Word file, one a line: author,
    // commented text and content, tab-separated, with "\n" for a line break.
    void dump(const QString &in, const QString &out) { m_jobs.append(job({"dump", in, out})); }

    // The jobs queued since the last run, in one start of LibreOffice; the
    // lines of its report ("ok" or "failed" and the job), or why it did not
    // run at all.
    struct Report {
        // True once a status file was read, even if jobs in it failed, so a test has to look at
        // `failures` as well.
        bool ran = false;
        // Filled when `ran` stays false.
        QString why;
        // The macro's whole "failed" lines: the job, then the Basic error text and its line. One
        // more entry may follow them, for a run that broke off early.
        QStringList failures;
    };
    // `timeoutMs` covers the whole batch, not each job. With nothing queued the office still
    // starts: the macro skips the empty line, writes "end", and the report has `ran` true and no
    // failures.
    Report run(int timeoutMs = 100000)
    {
        Report report;
        // A failure here returns before the queue is cleared, so the jobs wait for the next run(),
        // which tries to prepare again.
        if (!prepared() && !prepare(report.why))
            return report;
        // A new number for each run keeps the status files apart: the macro appends to its status
        // file, so a name used twice would mix the lines of two runs. The first pair is jobs-1.txt
        // and jobs-1.txt.status.
        const QString jobs = QDir(m_folder).filePath(QStringLiteral("jobs-%1.txt").arg(++m_runs));
        QFile list(jobs);
        if (!list.open(QIODevice::WriteOnly)) {
            report.why = QStringLiteral("cannot write ") + jobs;
            return report;
        }
        list.write(m_jobs.join(u'\n').toUtf8() + '\n');
        // Closing flushes the list to disk before the other process opens it.
        list.close();
        // Counted before the queue is emptied, for the check of the status lines below. From here
        // on the jobs are gone from the queue, so a run that times out is not repeated by the next
        // one.
        const int queued = int(m_jobs.size());
        m_jobs.clear();
        QProcessEnvironment environment = officeEnvironment();
        // The macro URL passes no arguments; RunJobs reads this variable to find its list, so the
        // name must be the same in both places.
        environment.insert(QStringLiteral("VELTO_OFFICE_JOBS"), jobs);
        if (!start({QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                    QStringLiteral("macro:///Standard.Module1.RunJobs")},
                   environment, timeoutMs, report.why))
            return report;
        // The macro builds the same name by adding ".status" to the list's path. It writes "end"
        // there even for an empty list or after an error in RunJobs itself, so a file that is
        // absent means the macro did not get that far.
        QFile status(jobs + QStringLiteral(".status"));
        if (!status.open(QIODevice::ReadOnly)) {
            report.why = QStringLiteral("LibreOffice ran no job");
            return report;
        }
        const QStringList lines = QString::fromUtf8(status.readAll()).split(u'\n', Qt::SkipEmptyParts);
        int done = 0;
        for (const QString &line : lines) {
            // The tab belongs to the prefix: the macro writes the word, a tab and then the job
            // line. Lines with neither prefix, such as "end", are not counted.
            if (line.startsWith(QLatin1StringView("ok\t")))
                ++done;
            else if (line.startsWith(QLatin1StringView("failed\t")))
                report.failures.append(line);
        }
        // Both conditions are needed: the count shows jobs without a result, and a missing "end"
        // shows that the office went down before the macro was through. With 3 jobs queued, one
        // "ok" and one "failed" line, 1 + 1 is not 3, and the entry added says 1 of 3, as it
        // counts the jobs that succeeded.
        if (done + report.failures.size() != queued || !lines.contains(QStringLiteral("end")))
            report.failures.append(QStringLiteral("LibreOffice stopped after %1 of %2 jobs").arg(done).arg(queued));
        report.ran = true;
        return report;
    }

private:
    // The macro splits the line at tabs and takes the fields by position, one job to a line, so a
    // path must contain neither a tab nor a line break.
    static QString job(const QStringList &fields) { return fields.join(u'\t'); }

    QString profile() const { return QDir(m_folder).filePath(QStringLiteral("office-profile")); }
    // Library and module here have to match the macro URL in run(), Standard.Module1.RunJobs, and
    // the script:name in moduleXml().
    QString module() const { return profile() + QStringLiteral("/user/basic/Standard/Module1.xba"); }
    bool prepared() const { return m_prepared; }

    // A changed copy of the test's own environment, which itself stays as it is. With the display
    // variables removed, the office cannot reach a desktop session of whoever runs the tests.
    QProcessEnvironment officeEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QDir(m_folder).filePath(QStringLiteral("office-home")));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return environment;
    }

    // Blocks until the office has ended. True says that it ended within the limit, not that its
    // work succeeded; the callers judge that by the files it leaves.
    bool start(QStringList arguments, const QProcessEnvironment &environment, int timeoutMs, QString &why) const
    {
        // Prepending reverses the order: the command line begins with the profile, then
        // --headless, --norestore and the caller's arguments.
        arguments.prepend(QStringLiteral("--norestore"));
        arguments.prepend(QStringLiteral("--headless"));
        arguments.prepend(QStringLiteral("-env:UserInstallation=file://") + profile());
        QProcess office;
        office.setProcessEnvironment(environment);
        office.setProcessChannelMode(QProcess::MergedChannels);
        // Its own group: the wrapper starts the office itself as a child,
        // and a time limit must end both.
        office.setChildProcessModifier([] { ::setsid(); });
        office.start(m_office, arguments);
        if (!office.waitForStarted(10000)) {
            why = QStringLiteral("LibreOffice did not start: ") + office.errorString();
            return false;
        }
        // After setsid() the child leads a group whose id is its own process id, so a kill of
        // -group reaches the wrapper and the office together. The id is kept now because QProcess
        // reports 0 once the process has ended.
        const pid_t group = pid_t(office.processId());
        if (!velto::testing::processFinished(office, timeoutMs)) {
            ::kill(-group, SIGKILL);
            // Collects the killed child, so that `office` is not destroyed while QProcess still
            // takes it for running.
            office.waitForFinished(5000);
            why = QStringLiteral("LibreOffice did not finish in %1 s").arg(timeoutMs / 1000);
            return false;
        }
        ::kill(-group, SIGKILL); // anything it left behind
        return true;
    }

    // Needs a start of its own, with 60 s that do not count towards the caller's limit. m_prepared
    // is set last, so a step that fails leaves the object unprepared.
    bool prepare(QString &why)
    {
        // Made before the first start, whose HOME points there; mkpath also creates m_folder if it
        // is not there yet.
        QDir().mkpath(QDir(m_folder).filePath(QStringLiteral("office-home")));
        // A first start makes the profile; the macro then goes into its
        // own Basic library.
        if (!start({QStringLiteral("--terminate_after_init")}, officeEnvironment(), 60000, why))
            return false;
        QFile file(module());
        // Opening for writing would create a missing file, so exists() is what shows that the
        // office made the module itself; its contents are then replaced whole.
        if (!file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            why = QStringLiteral("LibreOffice made no Basic library in its profile");
            return false;
        }
        file.write(moduleXml());
        m_prepared = true;
        return true;
    }

    // The Basic source is full of ampersands, quotes and angle brackets, which would break the XML
    // around it. Escaping turns each & into &amp; and the office's XML reader turns it back, so
    // the macro can be written below as plain Basic.
    static QByteArray moduleXml()
    {
        QString source = QString::fromUtf8(macro);
        source = source.toHtmlEscaped();
        return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" "
                                 "\"module.dtd\">\n<script:module xmlns:script=\"http://openoffice.org/2000/script\" "
                                 "script:name=\"Module1\" script:language=\"StarBasic\">")
            + source.toUtf8() + QByteArrayLiteral("</script:module>");
    }

    // RunJobs works through the list, and RunJob catches the errors of each job: it writes a
    // "failed" line, closes the document left in gDoc and lets the next job go on. That is why
    // gDoc is global. An unknown job or operation, or a paragraph index past the end, raises an
    // error and so ends as a failed job. The raw string needs its `basic` delimiter, because the
    // source itself contains a closing parenthesis followed by a quote, which would end a plain
    // one.
    static constexpr const char *macro = R"basic(Global gDoc As Object

Sub WriteStatus(path As String, message As String)
  Dim f As Integer
  f = FreeFile
  Open path For Append As #f
  Print #f, message
  Close #f
End Sub

Sub SetConfig(nodePath As String, propertyName As String, value)
  Dim provider As Object, node As Object
  Dim args(0) As New com.sun.star.beans.PropertyValue
  provider = createUnoService("com.sun.star.configuration.ConfigurationProvider")
  args(0).Name = "nodepath"
  args(0).Value = nodePath
  node = provider.createInstanceWithArguments("com.sun.star.configuration.ConfigurationUpdateAccess", args())
  node.setPropertyValue(propertyName, value)
  node.commitChanges()
End Sub

Sub SetAuthor(who As String)
  SetConfig("/org.openoffice.UserProfile/Data", "givenname", who)
  SetConfig("/org.openoffice.UserProfile/Data", "sn", "")
End Sub

' Accepting and rejecting go through the office's own commands, which need
' a (hidden) window; reviewing works on the document alone, since this
' installation cannot make the windows comments are drawn in.
Function LoadWithFrame(path As String) As Object
  Dim args(0) As New com.sun.star.beans.PropertyValue
  args(0).Name = "Hidden"
  args(0).Value = True
  LoadWithFrame = StarDesktop.loadComponentFromURL(ConvertToURL(path), "_blank", 0, args())
End Function

Function LoadModel(path As String) As Object
  Dim args(1) As New com.sun.star.beans.PropertyValue
  Dim model As Object
  args(0).Name = "URL"
  args(0).Value = ConvertToURL(path)
  args(1).Name = "FilterName"
  args(1).Value = "MS Word 2007 XML"
  model = createUnoService("com.sun.star.text.TextDocument")
  model.load(args())
  LoadModel = model
End Function

Sub StoreWord(doc As Object, path As String)
  Dim args(0) As New com.sun.star.beans.PropertyValue
  args(0).Name = "FilterName"
  args(0).Value = "MS Word 2007 XML"
  doc.storeToURL(ConvertToURL(path), args())
End Sub

Sub Resolve(source As String, target As String, command As String)
  Dim helper As Object
  gDoc = LoadWithFrame(source)
  helper = createUnoService("com.sun.star.frame.DispatchHelper")
  helper.executeDispatch(gDoc.CurrentController.Frame, command, "", 0, Array())
  StoreWord(gDoc, target)
  gDoc.close(True)
  gDoc = Nothing
End Sub

Function Unescaped(text As String) As String
  Dim out As String, i As Long, c As String
  out = ""
  i = 1
  Do While i <= Len(text)
    c = Mid(text, i, 1)
    If c = "\" And i < Len(text) Then
      i = i + 1
      c = Mid(text, i, 1)
      If c = "n" Then
        out = out & Chr(10)
      ElseIf c = "t" Then
        out = out & Chr(9)
      Else
        out = out & c
      End If
    Else
      out = out & c
    End If
    i = i + 1
  Loop
  Unescaped = out
End Function

Function Escaped(text As String) As String
  Dim out As String, i As Long, c As String
  out = ""
  For i = 1 To Len(text)
    c = Mid(text, i, 1)
    If c = "\" Then
      out = out & "\\"
    ElseIf c = Chr(10) Or c = Chr(13) Then
      out = out & "\n"
    ElseIf c = Chr(9) Then
      out = out & "\t"
    Else
      out = out & c
    End If
  Next i
  Escaped = out
End Function

' A cursor over characters [start, start + length) of paragraph `index`.
Function ParagraphRange(doc As Object, index As Long, start As Long, length As Long) As Object
  Dim en As Object, para As Object, i As Long, c As Object
  en = doc.Text.createEnumeration()
  i = 0
  Do While en.hasMoreElements()
    para = en.nextElement()
    If i = index Then
      c = doc.Text.createTextCursorByRange(para.getStart())
      If start > 0 Then c.goRight(start, False)
      If length > 0 Then c.goRight(length, True)
      ParagraphRange = c
      Exit Function
    End If
    i = i + 1
  Loop
  Error 1000
End Function

Sub ApplyOperation(doc As Object, fields)
  Dim c As Object, note As Object, stamp As New com.sun.star.util.DateTime
  Select Case fields(0)
  Case "author"
    SetAuthor(fields(1))
  Case "track"
    doc.RecordChanges = (fields(1) = "1")
  Case "delete"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), CLng(fields(3)))
    c.setString("")
  Case "insert"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), 0)
    doc.Text.insertString(c, Unescaped(fields(3)), False)
  Case "replace"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), CLng(fields(3)))
    c.setString(Unescaped(fields(4)))
  Case "bold"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), CLng(fields(3)))
    If fields(4) = "1" Then
      c.CharWeight = com.sun.star.awt.FontWeight.BOLD
    Else
      c.CharWeight = com.sun.star.awt.FontWeight.NORMAL
    End If
  Case "italic"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), CLng(fields(3)))
    If fields(4) = "1" Then
      c.CharPosture = com.sun.star.awt.FontSlant.ITALIC
    Else
      c.CharPosture = com.sun.star.awt.FontSlant.NONE
    End If
  Case "split"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), 0)
    doc.Text.insertControlCharacter(c, com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK, False)
  Case "join"
    c = ParagraphRange(doc, CLng(fields(1)), 0, 0)
    c.gotoEndOfParagraph(False)
    c.goRight(1, True)
    c.setString("")
  Case "comment"
    c = ParagraphRange(doc, CLng(fields(1)), CLng(fields(2)), CLng(fields(3)))
    note = doc.createInstance("com.sun.star.text.textfield.Annotation")
    note.Author = fields(4)
    stamp.Year = CInt(Mid(fields(5), 1, 4))
    stamp.Month = CInt(Mid(fields(5), 6, 2))
    stamp.Day = CInt(Mid(fields(5), 9, 2))
    stamp.Hours = CInt(Mid(fields(5), 12, 2))
    stamp.Minutes = CInt(Mid(fields(5), 15, 2))
    note.DateTimeValue = stamp
    note.Content = Unescaped(fields(6))
    doc.Text.insertTextContent(c, note, True)
  Case Else
    Error 1001
  End Select
End Sub

Sub Review(source As String, operations As String, target As String)
  Dim f As Integer, line As String
  gDoc = LoadModel(source)
  f = FreeFile
  Open operations For Input As #f
  Do While Not EOF(f)
    Line Input #f, line
    If line <> "" Then ApplyOperation(gDoc, Split(line, Chr(9)))
  Loop
  Close #f
  gDoc.RecordChanges = False
  StoreWord(gDoc, target)
  gDoc.close(True)
  gDoc = Nothing
End Sub

Sub Dump(source As String, target As String)
  Dim f As Integer, en As Object, field As Object
  gDoc = LoadModel(source)
  f = FreeFile
  Open target For Output As #f
  en = gDoc.TextFields.createEnumeration()
  Do While en.hasMoreElements()
    field = en.nextElement()
    If field.supportsService("com.sun.star.text.textfield.Annotation") Then
      Print #f, Escaped(field.Author) & Chr(9) & Escaped(field.Anchor.getString()) & Chr(9) & Escaped(field.Content)
    End If
  Loop
  Close #f
  gDoc.close(True)
  gDoc = Nothing
End Sub

Sub RunJob(line As String, status As String)
  Dim fields
  On Error GoTo Failed
  fields = Split(line, Chr(9))
  Select Case fields(0)
  Case "accept"
    Resolve(fields(1), fields(2), ".uno:AcceptAllTrackedChanges")
  Case "reject"
    Resolve(fields(1), fields(2), ".uno:RejectAllTrackedChanges")
  Case "review"
    Review(fields(1), fields(2), fields(3))
  Case "dump"
    Dump(fields(1), fields(2))
  Case Else
    Error 1002
  End Select
  WriteStatus(status, "ok" & Chr(9) & line)
  Exit Sub
Failed:
  WriteStatus(status, "failed" & Chr(9) & line & Chr(9) & Error$ & " (" & Erl & ")")
  On Error Resume Next
  If Not IsNull(gDoc) Then gDoc.close(True)
  gDoc = Nothing
End Sub

Sub RunJobs
  Dim jobs As String, status As String, f As Integer, line As String
  On Error GoTo Finished
  jobs = Environ("VELTO_OFFICE_JOBS")
  status = jobs & ".status"
  SetConfig("/org.openoffice.Office.Writer/Content/Display", "Note", False)
  f = FreeFile
  Open jobs For Input As #f
  Do While Not EOF(f)
    Line Input #f, line
    If line <> "" Then RunJob(line, status)
  Loop
  Close #f
Finished:
  WriteStatus(status, "end")
  StarDesktop.terminate()
End Sub
)basic";

    QString m_folder;
    QString m_office;
    // Job lines in the order they were queued, which is also the order the macro runs them in; a
    // job may therefore read what an earlier one wrote.
    QStringList m_jobs;
    bool m_prepared = false;
    int m_runs = 0;
};

} // namespace velto::testing
