// Times the editor on large documents and prints each figure beside its
// target. Not a test: scripts/bench.sh builds and runs it.
//
// Interactive commands are real key events sent to the real windows on the
// offscreen platform, timed from the key (for commands that ask for text:
// from the Enter in the "Tekst" dialog) until the canvas has painted. The
// batch tool's commands run as child processes, with their peak memory.
//
//   benchmark [--docs DIR] [--runs N] [--only NAME]
//                                       the whole table (DIR caches the documents), or one column
//   benchmark --startup editor|empty|text  (child) writes one byte to fd 3 once painted
//   benchmark --memory FILE|-           (child) prints its peak memory in KiB once painted
//   benchmark --spawn PROGRAM ARGS...   (child) runs PROGRAM, writes its time and peak memory to fd 4
//
// A child forked from a large process starts with the parent's resident
// pages counted in its peak (the kernel keeps the high mark across exec),
// so the batch tool is started from the small --spawn process, and the
// editor's own memory is its current image's high mark (VmHWM).
#include "benchdocs.h"

#include "document/blockrecordcodec.h"
#include "document/cp1250.h"
#include "document/diagramfile.h"
#include "editing/clipboard.h"
#include "editing/commands.h"
#include "editing/history.h"
#include "gui/guihelpers.h"
#include "pascal/algorithmcheck.h"
#include "pascal/translator.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenuBar>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tok;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

int runsWanted = 9;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Median of `f` over the runs, with `before` and `after` untimed around each.
// Slow figures stop after three runs once they have taken half a minute.
double medianOf(const std::function<double()> &f, const std::function<void()> &before = {},
                const std::function<void()> &after = {})
{
    std::vector<double> t;
    const auto start = Clock::now();
    for (int r = 0; r < runsWanted; ++r) {
        if (before)
            before();
        t.push_back(f());
        if (after)
            after();
        if (t.size() >= 3 && msSince(start) > 30000)
            break;
    }
    return median(t);
}

// ---------------------------------------------------------------- documents

struct Doc {
    std::string name;
    std::string file; // the name as a file name
    std::string path;
    std::int64_t blocks = 0;
    std::int64_t diagram = 0; // where the commands act
    std::int64_t statement = 0; // a statement there, at the end of a loop body
    std::int64_t condition = 0; // an if-then-else condition there
};

// The statement closest to the middle of `diagram` that ends a loop body,
// and the if-then-else condition closest to it.
void pickBlocks(const Editor &e, Doc &d)
{
    const BlockList &l = *e.diagrams[static_cast<std::size_t>(d.diagram)];
    const std::int64_t n = count(l);
    d.statement = d.condition = -1;
    for (std::int64_t i = n / 2; i < n - 1 && d.statement < 0; ++i)
        if (l[i]->oblik == oblici::prav && l[i + 1]->oblik == oblici::krajw)
            d.statement = i;
    for (std::int64_t i = d.statement; i > 0 && d.condition < 0; --i)
        if (l[i]->oblik == oblici::uslov)
            d.condition = i;
}

Doc makeDoc(const std::string &dir, const std::string &name,
            const std::function<void(test::Session &)> &build)
{
    Doc d;
    d.name = name;
    d.file = name;
    std::replace(d.file.begin(), d.file.end(), '/', '-');
    d.path = dir + "/" + d.file + ".tkv";
    test::Session s;
    s.ui.answerAny = Answer::ok;
    if (fs::exists(d.path)) {
        if (!readDiagramFile(s.editor, d.path).ok()) {
            std::fprintf(stderr, "benchmark: %s does not open\n", d.path.c_str());
            std::exit(1);
        }
    } else {
        std::fprintf(stderr, "benchmark: building %s\n", d.path.c_str());
        build(s);
        if (!bench::saveDocument(s, d.path))
            std::exit(1);
    }
    d.blocks = s.editor.blockCount();
    const std::int64_t inner = bench::innermostStatement(s);
    if (name.rfind("nested", 0) == 0 && inner >= 0) {
        d.statement = inner;
        d.condition = -1;
        const BlockList &l = *s.editor.diagrams.front();
        for (std::int64_t i = inner; i > 0 && d.condition < 0; --i)
            if (l[i]->oblik == oblici::uslov)
                d.condition = i;
    } else {
        d.diagram = static_cast<std::int64_t>(s.editor.diagrams.size()) / 2;
        pickBlocks(s.editor, d);
    }
    return d;
}

// ---------------------------------------------------------------- the editor

// Counts the paint events of the canvas and of everything inside it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *canvas) : canvas_(canvas) { qApp->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w == canvas_ || canvas_->isAncestorOf(w))
                ++paints;
        }
        return false;
    }

private:
    QWidget *canvas_;
};

struct Gui {
    std::unique_ptr<EditorWindows> w = guitest::startEditor();
    QWidget *canvas = w->Form1.canvas();
    PaintCounter counter{canvas};

    Gui()
    {
        w->Form1.activateWindow();
        if (!QTest::qWaitForWindowActive(&w->Form1))
            std::fprintf(stderr, "benchmark: the main window is not active\n");
        settle();
    }

    // Lets every pending event and paint happen.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Waits until the canvas has painted since `before`.
    bool painted(int before)
    {
        const auto start = Clock::now();
        while (counter.paints == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (msSince(start) > 20000)
                return false;
        }
        return true;
    }

    // Milliseconds from `send` until the canvas has painted.
    double timed(const std::function<void()> &send)
    {
        settle();
        const int before = counter.paints;
        const auto t = Clock::now();
        send();
        if (!painted(before))
            return -1;
        return msSince(t);
    }

    Editor &editor() { return w->editor; }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(canvas, k, m); }
    // Text typed in the "Tekst" dialog, not yet confirmed.
    void type(const QString &text)
    {
        w->Form3.Podatak->selectAll();
        QTest::keyClicks(w->Form3.Podatak, text);
    }
    void confirm() { QTest::keyClick(w->Form3.Podatak, Qt::Key_Return); }
    void select(std::int64_t diagram, std::int64_t index)
    {
        w->Form1.run(command::Select{editor().diagram(diagram)[static_cast<std::size_t>(index)]->serial});
        settle();
    }
    void open(const std::string &path)
    {
        if (!readDiagramFile(editor(), path).ok()) {
            std::fprintf(stderr, "benchmark: %s does not open in the editor\n", path.c_str());
            std::exit(1);
        }
        w->Form1.run(command::Relayout{});
        settle();
    }
    // Deletes the selected structure, answering its question.
    void deleteStructure()
    {
        auto waiting = guitest::answerNextMessage(QMessageBox::Ok, nullptr);
        key(Qt::Key_B, Qt::ControlModifier);
        *waiting = false;
        settle();
    }
    QScrollBar *vertical()
    {
        for (QWidget *p = canvas; p; p = p->parentWidget())
            if (auto *area = qobject_cast<QAbstractScrollArea *>(p))
                return area->verticalScrollBar();
        return nullptr;
    }
    QWidget *viewport()
    {
        for (QWidget *p = canvas; p; p = p->parentWidget())
            if (auto *area = qobject_cast<QAbstractScrollArea *>(p))
                return area->viewport();
        return canvas;
    }
};

struct Row {
    std::string figure;
    std::map<std::string, double> value; // by document
    std::string unit = "ms";
    std::string target;
    std::function<std::optional<bool>(const std::map<std::string, double> &)> met;
};

std::vector<std::string> columns;
std::vector<Row> table;

Row &row(const std::string &figure)
{
    if (std::getenv("TOKOVNIK_BENCH_TRACE"))
        std::fprintf(stderr, "  %s\n", figure.c_str());
    for (Row &r : table)
        if (r.figure == figure)
            return r;
    table.push_back({figure, {}, "ms", "", {}});
    return table.back();
}

// Every interactive command on one document, in the editor.
void interactive(Gui &g, const Doc &d)
{
    g.open(d.path);
    Editor &e = g.editor();
    const std::int64_t D = d.diagram;
    auto serialAt = [&](std::int64_t i) { return e.diagram(D)[static_cast<std::size_t>(i)]->serial; };
    const BlockId statement = serialAt(d.statement);
    auto indexOf = [&](BlockId id) { return e.find(id).index; };
    auto selectStatement = [&] { g.select(D, indexOf(statement)); };

    row("Down (selection key)").value[d.name] = medianOf(
        [&] { return g.timed([&] { g.key(Qt::Key_Down); }); }, selectStatement);
    row("Up (selection key)").value[d.name] = medianOf(
        [&] { return g.timed([&] { g.key(Qt::Key_Up); }); }, selectStatement);

    // Ctrl+P, "x := 1", Enter: the Enter is timed; Ctrl+B takes it out again.
    row("Ctrl+P insertion").value[d.name] = medianOf(
        [&] { return g.timed([&] { g.confirm(); }); },
        [&] {
            selectStatement();
            g.key(Qt::Key_P, Qt::ControlModifier);
            g.type(QStringLiteral("x := 1"));
        },
        [&] {
            g.key(Qt::Key_B, Qt::ControlModifier);
            g.settle();
        });

    row("Ctrl+B deletion").value[d.name] = medianOf(
        [&] { return g.timed([&] { g.key(Qt::Key_B, Qt::ControlModifier); }); },
        [&] {
            selectStatement();
            g.key(Qt::Key_P, Qt::ControlModifier);
            g.type(QStringLiteral("x := 1"));
            g.confirm();
            g.settle();
        });

    // A while loop opened after the statement, with one statement in it, is
    // closed with Shift+W, then deleted whole.
    BlockId head = 0;
    row("Shift+W closing").value[d.name] = medianOf(
        [&] { return g.timed([&] { g.key(Qt::Key_W, Qt::ShiftModifier); }); },
        [&] {
            selectStatement();
            g.key(Qt::Key_W, Qt::ControlModifier);
            g.type(QStringLiteral("n > 0"));
            g.confirm();
            g.settle();
            head = e.selectedBlock()->serial;
            g.key(Qt::Key_P, Qt::ControlModifier);
            g.type(QStringLiteral("n := n - 1"));
            g.confirm();
            g.settle();
        },
        [&] {
            g.select(D, indexOf(head));
            g.deleteStructure();
        });

    int flip = 0;
    row("Space, stored text").value[d.name] = medianOf(
        [&] { return g.timed([&] { g.confirm(); }); },
        [&] {
            selectStatement();
            g.key(Qt::Key_Space);
            g.type((flip++ % 2) ? QStringLiteral("i := i - 1") : QStringLiteral("i := i - 2"));
        });

    if (d.condition >= 0) {
        const BlockId condition = serialAt(d.condition);
        row("Shift+P Pomeri").value[d.name] = medianOf(
            [&] { return g.timed([&] { g.key(Qt::Key_P, Qt::ShiftModifier); }); },
            [&] { g.select(D, indexOf(condition)); });
    }

    row("F1 Obnovi").value[d.name] = medianOf([&] { return g.timed([&] { g.key(Qt::Key_F1); }); });

    // Undo, where the editor has it: an insertion taken back.
    bool undo = false;
    for (const QAction *a : g.w->Form1.findChildren<QAction *>())
        undo = undo || a->shortcut() == QKeySequence(QKeySequence::Undo);
    if (undo)
        row("Ctrl+Z undo").value[d.name] = medianOf(
            [&] { return g.timed([&] { g.key(Qt::Key_Z, Qt::ControlModifier); }); },
            [&] {
                selectStatement();
                g.key(Qt::Key_P, Qt::ControlModifier);
                g.type(QStringLiteral("x := 1"));
                g.confirm();
                g.settle();
            });

    // One wheel step down, from the middle of the document.
    QScrollBar *bar = g.vertical();
    QWidget *view = g.viewport();
    row("scroll step (wheel)").value[d.name] = medianOf(
        [&] {
            return g.timed([&] {
                const QPoint at = view->rect().center();
                QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view, &wheel);
            });
        },
        [&] {
            if (bar)
                bar->setValue(bar->maximum() / 2);
            g.settle();
        });
}

// ---------------------------------------------------------------- core work

std::vector<std::uint8_t> readBytes(const std::string &path)
{
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::uint8_t chunk[65536];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    ::close(fd);
    return bytes;
}

void core(const Doc &d, const std::string &dir)
{
    test::Session s;
    s.ui.answerAny = Answer::ok;
    readDiagramFile(s.editor, d.path);
    const std::string copy = dir + "/save-" + d.file + ".tkv";

    // Reading the file and one pass over its records is the floor for "Otvori".
    const double floorOpen = medianOf([&] {
        const auto t = Clock::now();
        const std::vector<std::uint8_t> bytes = readBytes(d.path);
        Cp1250 text;
        std::int64_t sum = 0;
        for (std::size_t k = 0; k + recordSize <= bytes.size(); k += recordSize)
            sum += decodeRecord(bytes.data() + k, text).Top;
        const double ms = msSince(t);
        if (sum == 42)
            std::puts("");
        return ms;
    });
    const double open = medianOf([&] {
        test::Session o;
        const auto t = Clock::now();
        readDiagramFile(o.editor, d.path);
        return msSince(t);
    });
    row("open (readDiagramFile)").value[d.name] = open;
    row("open / (read + one pass)").value[d.name] = open / floorOpen;

    // Writing and syncing the same bytes is the floor for "Snimi".
    const std::vector<std::uint8_t> bytes = encodeDiagramBytes(s.editor);
    const double floorSave = medianOf([&] {
        const auto t = Clock::now();
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::fsync(fd);
        ::close(fd);
        return msSince(t);
    });
    const double save = medianOf([&] {
        const auto t = Clock::now();
        const bool ok = writeDiagramFile(s.editor, copy).ok();
        return ok ? msSince(t) : -1.0;
    });
    row("save (writeDiagramFile)").value[d.name] = save;
    row("save / (write + sync)").value[d.name] = save / floorSave;
    fs::remove(copy);

    const double translation = medianOf([&] {
        const auto t = Clock::now();
        (void)translateToPascal(s.editor);
        return msSince(t);
    });
    row("Alg >> Pas (translation)").value[d.name] = translation;
    // Every block read and walked: "Proveri algoritam", and before each "Pokreni".
    const double check = medianOf([&] {
        const auto t = Clock::now();
        (void)checkAlgorithm(s.editor, {});
        return msSince(t);
    });
    row("Proveri algoritam (checkAlgorithm)").value[d.name] = check;
    row("Proveri algoritam / translation").value[d.name] = check / translation;
}

// Undo and redo of three steps in the middle of a document of 20,000 blocks,
// and what the history takes there: its image of the document and its steps,
// once the document is built (the newest steps of building it) and after as
// many insertions in the middle as the history keeps, each of which moves
// half the document down.
void historyFigures()
{
    test::Session s;
    bench::buildFlat(s, 20000);
    // Laid out as a file opens, so that the steps are what they will be.
    s.apply(command::Relayout{});
    s.ui.answerAny = Answer::ok;
    const std::int64_t blocks = s.editor.blockCount();
    const std::int64_t middle = blocks / 2;
    const History &h = *historyOf(s.editor);
    const double mb = 1024.0 * 1024.0;
    const double builtSteps = static_cast<double>(h.stepBytes()) / mb;
    const double image = static_cast<double>(h.imageBytes()) / mb;

    // A loop's head near the middle, to delete and to copy.
    std::int64_t loop = middle;
    while (s.at(loop).oblik != oblici::wpetlja)
        ++loop;
    s.select(loop);
    copySelected(s.editor);
    const struct {
        const char *name;
        std::function<void()> run;
    } steps[] = {
        {"a statement inserted", [&] { s.select(middle); s.command(MenuCommand::prvi, {"x := 1"}); }},
        {"a loop deleted", [&] { s.select(loop); s.command(MenuCommand::brisi); }},
        {"a loop pasted", [&] { s.select(middle); s.apply(command::Paste{}); }},
    };
    const auto timed = [](const std::function<void()> &f) {
        return [f] {
            const auto t = Clock::now();
            f();
            return msSince(t);
        };
    };
    auto undo = [&] { s.apply(command::Undo{}); };
    auto redo = [&] { s.apply(command::Redo{}); };
    std::printf("\nundo and redo in the core at %lld blocks (medians, milliseconds; the step's bytes)\n",
                static_cast<long long>(blocks));
    for (const auto &step : steps) {
        step.run();
        const std::size_t bytes = bytesOf(*h.toUndo());
        const double undone = medianOf(timed(undo), {}, redo);
        const double redone = medianOf(timed(redo), undo);
        undo();
        std::printf("  %-22s undo %6.2f  redo %6.2f  %8zu bytes\n", step.name, undone, redone, bytes);
    }

    // The image a document just opened gets: no room left over from growing.
    const double fresh = static_cast<double>(DocumentImage(s.editor).bytes()) / mb;
    for (std::size_t i = 0; i < History::maxSteps; ++i)
        steps[0].run();
    std::printf("history at %lld blocks: image of the document %.1f MB (%.1f MB for one just opened);"
                " steps %.1f MB once built, %.1f MB after %zu insertions in the middle\n",
                static_cast<long long>(blocks), image, fresh, builtSteps, static_cast<double>(h.stepBytes()) / mb,
                History::maxSteps);
}

// ---------------------------------------------------------------- children

struct ChildRun {
    double ms = -1;
    double peakMiB = -1;
    bool ok = false;
};

// The high mark of this process image's resident memory, in KiB.
long residentPeakKiB()
{
    std::FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib;
}

// --spawn: the command's wall time and peak memory, measured from here.
int spawnChild(char **argv)
{
    const auto t = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    int status = 0;
    rusage use{};
    ::wait4(pid, &status, 0, &use);
    const double ms = msSince(t);
    ::dprintf(4, "%f %ld\n", ms, use.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::string self;

ChildRun runChild(const std::vector<std::string> &command, int signalFd = -1)
{
    // Without a signal the command runs under --spawn, which measures it.
    std::vector<std::string> argv = command;
    int measureFds[2] = {-1, -1};
    if (signalFd < 0) {
        argv.insert(argv.begin(), {self, "--spawn"});
        if (::pipe(measureFds) != 0)
            return {};
    }
    ChildRun r;
    int pipeFds[2] = {-1, -1};
    if (signalFd >= 0 && ::pipe(pipeFds) != 0)
        return r;
    const auto t = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The write end goes to its number, whichever numbers the pipe got.
        const auto onto = [](const int (&fds)[2], int target) {
            ::dup2(fds[1], target);
            if (fds[1] != target)
                ::close(fds[1]);
            if (fds[0] != target)
                ::close(fds[0]);
        };
        if (signalFd >= 0)
            onto(pipeFds, signalFd);
        else
            onto(measureFds, 4);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    if (signalFd >= 0) {
        ::close(pipeFds[1]);
        char c;
        const bool painted = ::read(pipeFds[0], &c, 1) == 1;
        r.ms = msSince(t);
        ::close(pipeFds[0]);
        int status = 0;
        rusage use{};
        ::wait4(pid, &status, 0, &use);
        r.peakMiB = use.ru_maxrss / 1024.0;
        r.ok = painted;
        return r;
    }
    ::close(measureFds[1]);
    char buf[64] = {};
    const ssize_t n = ::read(measureFds[0], buf, sizeof buf - 1);
    ::close(measureFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    double ms = -1;
    long kib = -1;
    if (n > 0 && std::sscanf(buf, "%lf %ld", &ms, &kib) == 2) {
        r.ms = ms;
        r.peakMiB = kib / 1024.0;
    }
    r.ok = n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// Median time and peak memory of a child; -1 when it failed.
std::pair<double, double> childFigures(const std::vector<std::string> &argv, int runs, int signalFd = -1)
{
    std::vector<double> t, m;
    for (int r = 0; r < runs; ++r) {
        const ChildRun c = runChild(argv, signalFd);
        if (!c.ok)
            return {-1, c.peakMiB};
        t.push_back(c.ms);
        m.push_back(c.peakMiB);
        if (c.ms > 20000)
            break;
    }
    return {median(t), median(m)};
}


void batch(const Doc &d, const std::string &dir)
{
    const std::string cli = TOKOVNIK_CLI;
    const int runs = std::max(3, runsWanted / 3);
    auto figure = [&](const std::string &name, const std::vector<std::string> &args) {
        const auto [ms, mib] = childFigures(args, runs);
        row(name).value[d.name] = ms;
        Row &mem = row(name + " peak memory");
        mem.unit = "MiB";
        mem.value[d.name] = mib;
    };
    figure("tokovnik-cli dump", {cli, "dump", d.path});
    for (const char *ext : {"png", "svg", "pdf"}) {
        const std::string out = dir + "/picture." + ext;
        figure(std::string("tokovnik-cli image .") + ext, {cli, "image", d.path, out});
        fs::remove(out);
        fs::remove(dir + "/picture@2x.png");
    }
}

// ---------------------------------------------------------------- child modes

// `mode`: the editor; an empty main window; one with a menu and a line of
// text, which costs what any window showing text under a menu costs (the
// menu bar's icon through the image plugins, the fonts).
int startupChild(const std::string &mode, int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tokovnik"));
    std::unique_ptr<EditorWindows> windows;
    std::unique_ptr<QMainWindow> empty;
    QWidget *watched = nullptr;
    const bool editor = mode == "editor";
    if (editor) {
        windows = std::make_unique<EditorWindows>();
        watched = windows->Form1.canvas();
    } else {
        empty = std::make_unique<QMainWindow>();
        if (mode == "text") {
            empty->menuBar()->addMenu(QStringLiteral("Datoteke"));
            empty->setCentralWidget(new QLabel(QStringLiteral("START")));
        } else {
            empty->setCentralWidget(new QWidget);
        }
        watched = empty->centralWidget();
    }
    struct Signal : QObject {
        QWidget *w;
        explicit Signal(QWidget *w) : w(w) { qApp->installEventFilter(this); }
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && (o == w || (o->isWidgetType() && w->isAncestorOf(static_cast<QWidget *>(o)))))
                QMetaObject::invokeMethod(qApp, [] {
                    const char c = 1;
                    (void)!::write(3, &c, 1);
                    std::_Exit(0);
                }, Qt::QueuedConnection);
            return false;
        }
    } signal(watched);
    if (editor)
        windows->start();
    else
        empty->showMaximized();
    return QApplication::exec();
}

int memoryChild(const std::string &file, int argc, char **argv)
{
    QApplication app(argc, argv);
    Gui g;
    if (file != "-")
        g.open(file);
    g.settle();
    // Without the undo history, whose image of the document is its own figure.
    const History *h = historyOf(g.w->editor);
    const long history = h ? static_cast<long>((h->imageBytes() + h->stepBytes()) / 1024) : 0;
    std::printf("%ld\n", residentPeakKiB() - history);
    std::fflush(stdout);
    std::_Exit(0);
}

long memoryOf(const std::string &file)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::execl(self.c_str(), self.c_str(), "--memory", file.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buf[64] = {};
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return n > 0 ? std::atol(buf) : -1;
}

// ---------------------------------------------------------------- table

void print()
{
    std::printf("%-34s", "figure (medians)");
    for (const std::string &c : columns)
        std::printf(" %11s", c.c_str());
    std::printf("  %-32s %s\n", "target", "met");
    for (const Row &r : table) {
        std::printf("%-34s", (r.figure + " [" + r.unit + "]").c_str());
        for (const std::string &c : columns) {
            const auto it = r.value.find(c);
            if (it == r.value.end())
                std::printf(" %11s", "");
            else if (it->second < 0)
                std::printf(" %11s", "failed");
            else
                std::printf(" %11.2f", it->second);
        }
        const std::optional<bool> met = r.met ? r.met(r.value) : std::nullopt;
        std::printf("  %-32s %s\n", r.target.c_str(), !met ? "" : *met ? "yes" : "NO");
    }
}

bool within(const std::map<std::string, double> &v, const std::string &doc, double limit)
{
    const auto it = v.find(doc);
    return it != v.end() && it->second >= 0 && it->second <= limit;
}

void setTargets()
{
    for (Row &r : table) {
        const std::string &f = r.figure;
        const bool interactive = f.find("selection key") != std::string::npos || f.find("Ctrl+") == 0
            || f.find("Shift+") == 0 || f.find("Space") == 0 || f.find("F1") == 0;
        if (interactive) {
            r.target = "<= 8 at 20k and 20k/400, 16 nested";
            r.met = [](const auto &v) {
                return std::optional<bool>(within(v, "20k", 8) && within(v, "20k/400d", 8)
                                           && within(v, "nested10k", 16));
            };
        } else if (f == "scroll step (wheel)") {
            r.target = "20k <= 1.2 x 100";
            r.met = [](const auto &v) {
                const auto a = v.find("20k"), b = v.find("100");
                return std::optional<bool>(a != v.end() && b != v.end() && a->second >= 0
                                           && a->second <= 1.2 * b->second);
            };
        } else if (f == "open / (read + one pass)") {
            r.unit = "x";
            r.target = "<= 3 at 20k";
            r.met = [](const auto &v) { return std::optional<bool>(within(v, "20k", 3)); };
        } else if (f == "Proveri algoritam / translation") {
            r.unit = "x";
        } else if (f == "save / (write + sync)") {
            r.unit = "x";
            r.target = "<= 1.3 at 20k";
            r.met = [](const auto &v) { return std::optional<bool>(within(v, "20k", 1.3)); };
        } else if (f == "tokovnik-cli image .png") {
            r.target = "< 1000 at 5k";
            r.met = [](const auto &v) { return std::optional<bool>(within(v, "5k", 999.999)); };
        } else if (f == "tokovnik-cli image .png peak memory") {
            r.target = "< 150 at 20k (and made)";
            r.met = [](const auto &v) { return std::optional<bool>(within(v, "20k", 149.999)); };
        }
    }
}

// Qt's notes about the offscreen platform and unaccepted test keys would
// bury the table.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietQt);
    self = fs::canonical("/proc/self/exe").string();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--spawn")
        return spawnChild(argv + 2);
    if (args.size() == 2 && args[0] == "--startup")
        return startupChild(args[1], argc, argv);
    if (args.size() == 2 && args[0] == "--memory")
        return memoryChild(args[1], argc, argv);
    std::string dir = (fs::temp_directory_path() / "tokovnik-bench").string();
    std::string only;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--docs")
            dir = args[i + 1];
        else if (args[i] == "--runs")
            runsWanted = std::max(1, std::atoi(args[i + 1].c_str()));
        else if (args[i] == "--only")
            only = args[i + 1];
    }
    fs::create_directories(dir);

    QApplication app(argc, argv);
    std::vector<Doc> docs = {
        makeDoc(dir, "100", [](test::Session &s) { bench::buildFlat(s, 100); }),
        makeDoc(dir, "1k", [](test::Session &s) { bench::buildFlat(s, 1000); }),
        makeDoc(dir, "5k", [](test::Session &s) { bench::buildFlat(s, 5000); }),
        makeDoc(dir, "20k", [](test::Session &s) { bench::buildFlat(s, 20000); }),
        makeDoc(dir, "20k/400d", [](test::Session &s) { bench::buildManyDiagrams(s, 400, 20000); }),
        makeDoc(dir, "nested10k", [](test::Session &s) { bench::buildNested(s, 10000, 1000); }),
    };
    // The memory a block takes is measured on the 20,000 blocks in one diagram.
    const Doc big = docs[3];
    if (!only.empty())
        std::erase_if(docs, [&](const Doc &d) { return d.name != only; });
    for (const Doc &d : docs)
        columns.push_back(d.name);

    {
        Gui g;
        for (const Doc &d : docs) {
            std::fprintf(stderr, "benchmark: %s (%lld blocks): commands\n", d.name.c_str(),
                         static_cast<long long>(d.blocks));
            interactive(g, d);
        }
    }
    for (const Doc &d : docs) {
        std::fprintf(stderr, "benchmark: %s: open, save, translation, batch tool\n", d.name.c_str());
        core(d, dir);
        batch(d, dir);
    }

    // Start-up to the first painted window, against an empty main window of
    // the same binary; then the memory the 20,000 blocks take in the editor.
    const auto [editorMs, editorMiB] = childFigures({self, "--startup", "editor"}, 15, 3);
    const auto [emptyMs, emptyMiB] = childFigures({self, "--startup", "empty"}, 15, 3);
    const auto [textMs, textMiB] = childFigures({self, "--startup", "text"}, 15, 3);
    (void)editorMiB;
    (void)emptyMiB;
    (void)textMiB;
    const long withDoc = memoryOf(big.path), without = memoryOf("-");

    setTargets();
    print();
    std::printf("\nstart-up to the first painted window: editor %.1f ms, empty main window %.1f ms,"
                " ratio %.2f (target <= 1.2: %s)\n",
                editorMs, emptyMs, editorMs / emptyMs, editorMs <= 1.2 * emptyMs ? "yes" : "NO");
    std::printf("  (a main window with a one-entry menu and a line of text: %.1f ms, ratio %.2f)\n", textMs,
                editorMs / textMs);
    const double perBlock = (withDoc - without) * 1024.0 / static_cast<double>(big.blocks);
    std::printf("memory per block in the editor (%lld blocks): %.0f bytes (target <= 1024: %s)\n",
                static_cast<long long>(big.blocks), perBlock, perBlock <= 1024 ? "yes" : "NO");
    std::printf("\ndocuments (%s): ", dir.c_str());
    for (const Doc &d : docs)
        std::printf("%s %lld blocks; ", d.name.c_str(), static_cast<long long>(d.blocks));
    std::printf("\nmedians of %d runs (3 for the batch tool, fewer where a figure takes over 30 s)\n",
                runsWanted);
    historyFigures();
    return 0;
}
