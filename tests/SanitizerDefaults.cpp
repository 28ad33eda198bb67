// Linked into every test program. Leak reports no test can act on: the font
// library keeps caches for the whole process, and Qt never shuts it down;
// the PDF library keeps parts of a document it failed to read.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libQt6Pdf.so\n";
}
