// The sentence diff as one whole process, for compare_diff.py to time and
// measure beside git's word diff:
//
//     AssistDiffTool OLD NEW [words|sentences|runs]
//
// prints the review markup (words, sentences) or the runs of the token
// alignment, one per line with its kind ("=", "+", "-"), and on standard
// error the number of tokens both texts share.

#include "app/model/assist/AISentenceDiff.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace velto;

namespace {

QString readText(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: AssistDiffTool OLD NEW [words|sentences|runs]\n");
        return 2;
    }
    const QString oldText = readText(argv[1]);
    const QString newText = readText(argv[2]);
    const QByteArray mode = argc > 3 ? QByteArray(argv[3]) : QByteArray("words");
    QTextStream out(stdout);
    if (mode == "runs") {
        qsizetype shared = 0;
        for (const AISentenceDiff::Segment &segment : AISentenceDiff::alignTokens(oldText, newText)) {
            const char kind = segment.kind == AISentenceDiff::SegmentKind::same    ? '='
                              : segment.kind == AISentenceDiff::SegmentKind::added ? '+'
                                                                                   : '-';
            if (kind == '=')
                shared += AISentenceDiff::tokens(segment.text).size();
            out << kind << segment.text << '\n';
        }
        out.flush();
        std::fprintf(stderr, "shared tokens: %lld\n", static_cast<long long>(shared));
        return 0;
    }
    out << AISentenceDiff::diff(oldText, newText, mode != "sentences");
    return 0;
}
