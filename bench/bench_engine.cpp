// Engine record sets: opening a set of 5,000 rows and walking every row
// meeting a criterion with FindFirst / FindNext (goal: under 50 ms); and the
// club side's work on club-sized data (600 members of 62 fields, 42,000
// attendance rows) beside the raw SQLite C API doing the same in the same
// run, with the ratio as a counter.
#include "BenchSupport.h"
#include "platform/db/KeyCache.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sqlite.h"
#include "platform/db/Workspace.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako::dao;

namespace {

// Rows of the fixture table; the walks below check that they find this many when every row
// matches.
constexpr int kRows = 5000;

// A file made without a password in a temporary folder, with one six-column table of kRows rows:
// every J_present is true and J_club is i % 30 + 1, so club 7 holds rows 6, 36, ..., 4986, 167
// rows in all.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Fixture()
    {
        db = Workspace::defaultWorkspace().createDatabase(dir.path() + "/bench.cmp", dbLangGeneral);
        db->createTable("Judokas", {{"J_ID", dbInteger, 0, false}, {"J_nom", dbText, 20, false},
                                    {"J_Prenom", dbText, 20, false}, {"J_poids", dbSingle, 0, false},
                                    {"J_club", dbInteger, 0, false}, {"J_present", dbBoolean, 0, false}});
        // One transaction around the 5,000 inserts, so the file is committed once.
        Transaction tr(*db);
        for (int i = 1; i <= kRows; ++i)
            db->execute("INSERT INTO Judokas VALUES (?, ?, ?, ?, ?, ?)",
                        {i, QString("NOM%1").arg(i), QString("Prenom%1").arg(i), 40.5, i % 30 + 1, true});
        tr.commit();
    }
};

// Each iteration opens the sorted set anew and counts matches until noMatch(); since every row has
// J_present true, any count other than kRows fails the run.
void BM_OpenAndFindEveryRow(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        auto rs = f.db->openRecordset("SELECT * FROM Judokas ORDER BY J_nom");
        int found = 0;
        rs->findFirst("J_present = True");
        while (!rs->noMatch()) {
            ++found;
            rs->findNext("J_present = True");
        }
        if (found != kRows)
            state.SkipWithError("not every row found");
    }
}
BENCHMARK(BM_OpenAndFindEveryRow)->Unit(benchmark::kMillisecond);

void BM_FindEveryRowOfAnOpenSet(benchmark::State& state)
{
    Fixture f;
    // Opened once; each iteration restarts with findFirst on the same set, so the open is not
    // timed, only the scan for the 167 rows of club 7.
    auto rs = f.db->openRecordset("SELECT * FROM Judokas");
    for (auto _ : state) {
        int found = 0;
        rs->findFirst("J_club = ?", {7});
        while (!rs->noMatch()) {
            ++found;
            rs->findNext("J_club = ?", {7});
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindEveryRowOfAnOpenSet)->Unit(benchmark::kMillisecond);

void BM_FindOneRowByNumber(benchmark::State& state)
{
    // The program's usual pattern: open a set, find one row, close it.
    Fixture f;
    int n = 0;
    for (auto _ : state) {
        auto rs = f.db->openRecordset("SELECT * FROM Judokas");
        // n++ % kRows + 1 walks the numbers 1 to 5000 in turn: n = 0 gives 1, n = 4999 gives 5000,
        // n = 5000 gives 1 again.
        rs->findFirst("J_ID = ?", {n++ % kRows + 1});
        benchmark::DoNotOptimize(rs->value("J_nom"));
    }
}
BENCHMARK(BM_FindOneRowByNumber)->Unit(benchmark::kMillisecond);

// ---- Club-sized data -------------------------------------------------------

constexpr int kMembers = 600;
// The 62 include Number; memberFields() adds the 61 others.
constexpr int kMemberFields = 62;
// 70 days of all 600 members: 42,000 / 600 = 70.
constexpr int kAttendance = 42000;
// Used both in the engine's connect string and for the raw key, so both paths open the same file.
const QString kPassword = QStringLiteral("judo");

using Clock = std::chrono::steady_clock;

// Wall time since t0 in milliseconds, as a double so short runs keep their fraction.
double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Mean time of `runs` runs of f, in ms.
template <class F>
double msPerRun(F f, int runs)
{
    // One clock reading around all runs, divided by their count, loop cost included: 20 runs in 30
    // ms give 1.5 ms.
    const auto t0 = Clock::now();
    for (int i = 0; i < runs; ++i)
        f();
    return msSince(t0) / runs;
}

void setRatio(benchmark::State& state, double engineMs, double rawMs)
{
    state.counters["engine_ms"] = engineMs;
    state.counters["raw_ms"] = rawMs;
    // Engine time over raw time, e.g. 3 ms against 1.5 ms gives 2; a raw time of 0 gives 0 instead
    // of a division by zero.
    state.counters["ratio"] = rawMs > 0 ? engineMs / rawMs : 0;
}

// Number first, then fields named by type and counter until there are 62: i % 6 gives text for 1
// and 2, integer for 3, boolean for 4, date for 5 and 0, so i runs 1 to 61 and each name is unique
// through its counter.
QList<FieldDef> memberFields()
{
    QList<FieldDef> fields{{"Number", dbLong, 0, true}};
    for (int i = 1; fields.size() < kMemberFields; ++i) {
        switch (i % 6) {
        case 0: fields.append({QString("date_%1").arg(i), dbDate, 0, false}); break;
        case 1: case 2: fields.append({QString("texte_%1").arg(i), dbText, 30, false}); break;
        case 3: fields.append({QString("entier_%1").arg(i), dbInteger, 0, false}); break;
        case 4: fields.append({QString("drapeau_%1").arg(i), dbBoolean, 0, false}); break;
        default: fields.append({QString("date_%1").arg(i), dbDate, 0, false}); break;
        }
    }
    return fields;
}

QVariant sampleValue(const FieldDef& f, int row)
{
    switch (f.type) {
    // The days added grow with the row and the name's length: row 2 of date_5 (6 characters) is 2
    // × 17 + 6 = 40 days after the base.
    case dbDate: return QDate(1950, 1, 1).addDays(row * 17 + f.name.size());
    case dbText: return QString("VALEUR %1 %2").arg(row).arg(f.name.left(8));
    // Rows stay under 600, so the modulo never wraps here.
    case dbInteger: return row % 30000;
    case dbBoolean: return row % 2 == 0;
    // Of the types memberFields() makes, only dbLong (Number) lands here.
    default: return row;
    }
}

// The club file, built once per run: encrypted, the two tables filled.
struct ClubData {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
    QStringList memberNames;
    ClubData()
    {
        path = dir.path() + "/club.vak";
        // The password in the connect string gives an encrypted file; every later open, engine or
        // raw, uses the same kPassword.
        db = Workspace::defaultWorkspace().createDatabase(path, dbLangGeneral + ";pwd=" + kPassword);
        const QList<FieldDef> fields = memberFields();
        db->createTable("Judokas", fields);
        // The same three columns that kAttendanceFields repeats for the table BM_AddNewRows fills.
        db->createTable("Presences", {{"Number", dbLong, 0, false}, {"jour", dbDate, 0, false}, {"etat", dbText, 1, false}});
        Transaction tr(*db);
        QStringList cols, marks;
        // Number is left out of the insert, so only the 61 other columns get values.
        for (const FieldDef& f : fields.mid(1)) {
            cols << f.name;
            marks << "?";
        }
        const QString insert = QString("INSERT INTO Judokas (%1) VALUES (%2)").arg(cols.join(", "), marks.join(", "));
        for (int r = 0; r < kMembers; ++r) {
            QVariantList values;
            for (const FieldDef& f : fields.mid(1))
                values << sampleValue(f, r);
            db->execute(insert, values);
        }
        const QStringList states = {"P", "A", "R", "?"};
        // Member r % 600 + 1 on day r / 600 with state r % 4: row 601 is member 2 on day 1 with
        // "A"; the 42,000 rows fill 70 days of all 600 members.
        for (int r = 0; r < kAttendance; ++r)
            db->execute("INSERT INTO Presences VALUES (?, ?, ?)",
                        {r % kMembers + 1, QDate(2025, 9, 1).addDays(r / kMembers), states[r % 4]});
        tr.commit();
        // The names include Number, so BM_SelectMembers reads 62 values per row.
        for (const FieldDef& f : fields)
            memberNames << f.name;
    }
    static ClubData& get()
    {
        // Built at the first call and shared by every benchmark of the run; later ones add
        // RawPresences, NouvellesPresences and backup files to the same file and folder.
        static ClubData data;
        return data;
    }
};

// A raw handle on the club file, keyed with the kept key.
sqlite3* rawOpen(const QString& path)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = vako::dao::detail::rawKey(kPassword, vako::dao::detail::saltOf(path));
    // The key, built from kPassword and the file's salt, is set before any statement runs, since
    // an encrypted SQLite file must be keyed before its first read.
    sqlite3_key(h, key.constData(), key.size());
    return h;
}

// Reads every column of every row as the program would need them.
int rawWalk(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    int rows = 0;
    // The column count comes from the prepared statement, so it is read once, before stepping.
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // Text columns are read as text, every other type through sqlite3_column_int64; the
            // row count is returned so callers can keep the walk from being optimized away.
            if (sqlite3_column_type(st, i) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(st, i));
        }
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

// CPU time of this thread, in ms: on a loaded machine the wall time of a
// reopen mostly tells how long the thread waited for a core.
double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds folded into milliseconds: 1 s and 500,000,000 ns give 1500 ms.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void BM_EncryptedReopen(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    // One engine reopen: a new connection through the workspace with the password, then one row
    // read, so the open does real read work.
    auto engine = [&] {
        auto db = Workspace::defaultWorkspace().openDatabase(data.path, false, false, ";pwd=" + kPassword);
        auto rs = db->openRecordset("SELECT * FROM Judokas WHERE Number = 1");
        benchmark::DoNotOptimize(rs->value("texte_1"));
    };
    engine(); // the first open of the run derives the key (done when the file was made)
    double total = 0, cpu = 0;
    // Wall and CPU time are summed by hand around each reopen and divided by the iteration count
    // after the loop.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        engine();
        cpu += threadCpuMs() - c0;
        total += msSince(t0);
    }
    // The raw baseline, 20 runs after the loop: a new handle keyed by rawOpen, the same one-row
    // query, then close.
    const auto rawRun = [&] {
        sqlite3* h = rawOpen(data.path);
        rawWalk(h, "SELECT * FROM Judokas WHERE Number = 1");
        sqlite3_close(h);
    };
    const double c0 = threadCpuMs();
    const double raw = msPerRun(rawRun, 20);
    // CPU time of the 20 raw runs, averaged per run.
    const double rawCpu = (threadCpuMs() - c0) / 20;
    setRatio(state, total / double(state.iterations()), raw);
    const double engineCpu = cpu / double(state.iterations());
    state.counters["engine_cpu_ms"] = engineCpu;
    state.counters["raw_cpu_ms"] = rawCpu;
    // 0 when raw CPU time is 0, as in setRatio.
    state.counters["cpu_ratio"] = rawCpu > 0 ? engineCpu / rawCpu : 0;
}
BENCHMARK(BM_EncryptedReopen)->Unit(benchmark::kMillisecond);

void BM_RecordsetOpenFirstRow(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    // Opens the full Presences set and reads its count and first row; the raw side below does one
    // prepare and one step, averaged over 50 runs.
    auto engine = [&] {
        auto rs = data.db->openRecordset("SELECT * FROM Presences");
        benchmark::DoNotOptimize(rs->recordCount());
        benchmark::DoNotOptimize(rs->value("Number"));
        benchmark::DoNotOptimize(rs->value("jour"));
        benchmark::DoNotOptimize(rs->value("etat"));
    };
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine();
        total += msSince(t0);
    }
    // The raw side uses the engine's own handle, so both read through the same connection and its
    // page cache.
    sqlite3* h = data.db->handle();
    const double raw = msPerRun([&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT * FROM Presences", -1, &st, nullptr);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
        sqlite3_finalize(st);
    }, 50);
    setRatio(state, total / double(state.iterations()), raw);
}
BENCHMARK(BM_RecordsetOpenFirstRow)->Unit(benchmark::kMillisecond);

// Mean ms of `runs` complete walks of `sql` on `h`.
double rawWalkMs(sqlite3* h, const char* sql, int runs)
{
    return msPerRun([&] { benchmark::DoNotOptimize(rawWalk(h, sql)); }, runs);
}

// The same walk as the baseline of BM_RecordsetWalk, on the shared handle, timed by the library
// alone.
void BM_RawWalk(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    for (auto _ : state)
        benchmark::DoNotOptimize(rawWalk(data.db->handle(), "SELECT * FROM Presences"));
}
BENCHMARK(BM_RawWalk)->Unit(benchmark::kMillisecond);

void BM_RecordsetWalk(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    auto engine = [&] {
        auto rs = data.db->openRecordset("SELECT * FROM Presences");
        int rows = 0;
        // Reads the three columns by name on every row; a count other than 42,000 fails the run.
        for (; !rs->eof(); rs->moveNext()) {
            benchmark::DoNotOptimize(rs->value(QStringLiteral("Number")));
            benchmark::DoNotOptimize(rs->value(QStringLiteral("jour")));
            benchmark::DoNotOptimize(rs->value(QStringLiteral("etat")));
            ++rows;
        }
        if (rows != kAttendance)
            state.SkipWithError("rows missing");
    };
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine();
        total += msSince(t0);
    }
    // Baseline: 10 raw walks of the same table on the same handle.
    setRatio(state, total / double(state.iterations()), rawWalkMs(data.db->handle(), "SELECT * FROM Presences", 10));
}
BENCHMARK(BM_RecordsetWalk)->Unit(benchmark::kMillisecond);

void BM_SelectMembers(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    auto engine = [&] {
        auto rs = data.db->openRecordset("SELECT * FROM Judokas");
        // 600 rows times 62 names make 37,200 value reads per iteration.
        for (; !rs->eof(); rs->moveNext())
            for (const QString& name : data.memberNames)
                benchmark::DoNotOptimize(rs->value(name));
    };
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine();
        total += msSince(t0);
    }
    setRatio(state, total / double(state.iterations()), rawWalkMs(data.db->handle(), "SELECT * FROM Judokas", 10));
}
BENCHMARK(BM_SelectMembers)->Unit(benchmark::kMillisecond);

// Same three columns as Presences; BM_AddNewRows creates its table from them.
const QList<FieldDef> kAttendanceFields = {{"Number", dbLong, 0, false}, {"jour", dbDate, 0, false},
                                           {"etat", dbText, 1, false}};

// The raw C API baseline of the inserts: the attendance rows by one
// prepared statement in one transaction.
void recreateRawAttendance(sqlite3* h)
{
    // Dropped and recreated so each insert run starts on an empty table.
    sqlite3_exec(h, "DROP TABLE IF EXISTS RawPresences; CREATE TABLE RawPresences (Number INTEGER, jour DATETIME, etat TEXT(1))",
                 nullptr, nullptr, nullptr);
}

void rawInsertAttendance(sqlite3* h)
{
    // All 42,000 rows go into one transaction through one prepared statement, rebound and reset
    // per row.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO RawPresences VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int r = 0; r < kAttendance; ++r) {
        // The day is bound as text with a zero time; its buffer dies at the end of the iteration,
        // so SQLite is told to copy it (SQLITE_TRANSIENT), while the literal "P" outlives the
        // statement and is bound with SQLITE_STATIC.
        const QByteArray day = QDateTime(QDate(2025, 9, 1).addDays(r / kMembers), QTime(0, 0))
                                   .toString("yyyy-MM-dd HH:mm:ss").toUtf8();
        sqlite3_bind_int(st, 1, r % kMembers + 1);
        sqlite3_bind_text(st, 2, day.constData(), day.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, "P", 1, SQLITE_STATIC);
        sqlite3_step(st);
        // The reset lets the same statement be stepped again with the next bindings.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_RawInsert(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    sqlite3* h = data.db->handle();
    for (auto _ : state) {
        state.PauseTiming();
        // Recreated outside the timing, so only the inserts are timed.
        recreateRawAttendance(h);
        state.ResumeTiming();
        rawInsertAttendance(h);
    }
    // The counter holds all rows inserted; kIsRate divides it by the elapsed time and kInvert
    // turns rows per second into seconds per row, which the reporter prints with a metric prefix;
    // kIs1000 keeps that prefix decimal.
    state.counters["us_per_row"] =
        benchmark::Counter(double(kAttendance) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddNewRows(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    Database& db = *data.db;
    auto engine = [&] {
        // The set is opened on the empty table, then each row goes through addNew, three setValue
        // calls and update, all under one Transaction committed at the end.
        auto rs = db.openRecordset("SELECT * FROM NouvellesPresences");
        Transaction tr(db);
        for (int r = 0; r < kAttendance; ++r) {
            rs->addNew();
            rs->setValue(QStringLiteral("Number"), r % kMembers + 1);
            rs->setValue(QStringLiteral("jour"), QDate(2025, 9, 1).addDays(r / kMembers));
            rs->setValue(QStringLiteral("etat"), QStringLiteral("P"));
            rs->update();
        }
        tr.commit();
    };
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Dropped and recreated outside the timing so every iteration inserts into an empty table.
        if (db.hasTable("NouvellesPresences"))
            db.dropTable("NouvellesPresences");
        db.createTable("NouvellesPresences", kAttendanceFields);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        engine();
        total += msSince(t0);
    }
    // The raw prepared inserts of the same rows, in the same run.
    sqlite3* h = db.handle();
    double raw = 0;
    // Three raw runs after the loop, each recreating its table before its stopwatch starts,
    // averaged into the baseline.
    for (int i = 0; i < 3; ++i) {
        recreateRawAttendance(h);
        const auto t0 = Clock::now();
        rawInsertAttendance(h);
        raw += msSince(t0);
    }
    const double engineMs = total / double(state.iterations());
    setRatio(state, engineMs, raw / 3);
    // Engine time per row in microseconds: 84 ms for 42,000 rows gives 2.
    state.counters["us_per_row"] = engineMs * 1000.0 / kAttendance;
}
BENCHMARK(BM_AddNewRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BulkCopy(benchmark::State& state)
{
    ClubData& data = ClubData::get();
    double total = 0, derive = 0;
    // The copies of every repetition stay in the run's folder: each has a
    // name of its own.
    static int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // ++n on the static counter gives each target a new name across iterations and repeated
        // calls of this function; the raw loop below draws from the same counter.
        const QString target = data.dir.path() + QString("/sauvegarde%1.sjd").arg(++n);
        // A new file with another password: its one key derivation.
        const auto d0 = Clock::now();
        // The create is timed apart into `derive` while the benchmark clock is paused, so the
        // iteration time holds only the copies.
        auto copy = Workspace::defaultWorkspace().createDatabase(target, dbLangGeneral + ";pwd=sauvegarde");
        derive += msSince(d0);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        // Copies both tables from the shared club file into the new file; only these two calls go
        // into `total`.
        copy->copyTableFrom(*data.db, "Judokas");
        copy->copyTableFrom(*data.db, "Presences");
        total += msSince(t0);
    }
    // Raw: attach the source with its key and copy both tables.
    double raw = 0;
    for (int i = 0; i < 3; ++i) {
        const QString target = data.dir.path() + QString("/brut%1.sjd").arg(++n);
        // The target is made through the workspace and closed at once, then reopened raw and keyed
        // with its own password and salt.
        auto made = Workspace::defaultWorkspace().createDatabase(target, dbLangGeneral + ";pwd=sauvegarde");
        made.reset();
        sqlite3* h = nullptr;
        sqlite3_open_v2(QFile::encodeName(target).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = vako::dao::detail::rawKey("sauvegarde", vako::dao::detail::saltOf(target));
        sqlite3_key(h, key.constData(), key.size());
        // The source key is built from kPassword and the club file's salt, for the ATTACH below.
        const QByteArray source = vako::dao::detail::rawKey(kPassword, vako::dao::detail::saltOf(data.path));
        // The source's schema names the engine's collation: a plain one here.
        sqlite3_create_collation(h, "VAKO", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
            // Bytes are compared up to the shorter length, then the shorter string sorts first:
            // "AB" against "ABC" gives 0 from memcmp, then 2 - 3 = -1.
            const int c = std::memcmp(a, b, size_t(std::min(n1, n2)));
            return c != 0 ? c : n1 - n2;
        });
        const auto t0 = Clock::now();
        sqlite3_stmt* st = nullptr;
        // Path and key are bound as parameters; the key goes as a blob, and SQLITE_TRANSIENT makes
        // SQLite copy both.
        sqlite3_prepare_v2(h, "ATTACH DATABASE ? AS src KEY ?", -1, &st, nullptr);
        const QByteArray sourcePath = QFile::encodeName(data.path);
        sqlite3_bind_text(st, 1, sourcePath.constData(), sourcePath.size(), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 2, source.constData(), source.size(), SQLITE_TRANSIENT);
        const int attached = sqlite3_step(st);
        sqlite3_finalize(st);
        // Both tables are copied by CREATE TABLE AS SELECT in one transaction.
        const int copied = sqlite3_exec(h, "BEGIN; CREATE TABLE J AS SELECT * FROM src.Judokas; "
                                           "CREATE TABLE P AS SELECT * FROM src.Presences; COMMIT",
                                        nullptr, nullptr, nullptr);
        // Either failure fails the run with the handle's error message.
        if (attached != SQLITE_DONE || copied != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(h));
        // The raw time spans the attach and the copies, not the open and keying done before t0.
        raw += msSince(t0);
        sqlite3_close(h);
    }
    setRatio(state, total / double(state.iterations()), raw / 3);
    // Mean time of one key derivation for a new file, per iteration.
    state.counters["derivation_ms"] = derive / double(state.iterations());
}
BENCHMARK(BM_BulkCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
