#include "fuzz/entries/fuzzentries.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QObject>

// Every stored input of one fuzz target through the target's entry point:
// the seeds, and each input that once broke something, stay without a crash,
// a sanitizer finding or a broken demand. KURVINEL_FUZZ_ENTRY names the entry
// point, KURVINEL_FUZZ_CORPUS the folder of the inputs.
class CorpusReplayTest : public QObject {
    Q_OBJECT

private slots:
    void corpusHoldsInputs();
    void replay_data();
    void replay();

private:
    static QStringList inputs();
};

namespace {

// Each target keeps a few dozen inputs; fewer means the folder went astray.
constexpr int LeastInputs = 20;

} // namespace

QStringList CorpusReplayTest::inputs() {
    const QDir corpus(QStringLiteral(KURVINEL_FUZZ_CORPUS));
    return corpus.entryList(QDir::Files, QDir::Name);
}

void CorpusReplayTest::corpusHoldsInputs() {
    QVERIFY2(inputs().size() >= LeastInputs, KURVINEL_FUZZ_CORPUS);
}

void CorpusReplayTest::replay_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(KURVINEL_FUZZ_CORPUS));
    for (const QString& name : inputs()) {
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
}

void CorpusReplayTest::replay() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(KURVINEL_FUZZ_ENTRY(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())),
             0);
}

KURVINEL_TEST_MAIN(CorpusReplayTest)

#include "tst_corpusreplay.moc"
