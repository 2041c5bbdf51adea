"""Tests of the balance study's tools (scripts/balance and scripts/balance-report).

    python3 balance_test.py ReportBuilder       # stats files made here, no game
    python3 balance_test.py ReportByPlayerAndSource
    python3 balance_test.py StudyDriver GAME    # a tiny study of the real game

The report's numbers are checked in its tables, not in its pixels; the
plots are checked to be there and to be PNG pictures.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
REPORT = os.path.join(SCRIPTS, "balance-report")
STUDY = os.path.join(SCRIPTS, "balance")
GAME = None  # the zorvex program, for the driver's test
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PICTURES = ["balance.png", "survival.png", "side-sweep.png", "slot-odds.png", "events.png", "bet-return.png",
            "step-time.png"]
# Only for runs whose timelines follow the coins dropped and credited.
RETURN_PICTURE = "return.png"


def tables(markdown):
    """Every table of the page by its title (the line above it): a list of rows, each a dict by column."""
    found, title, lines = {}, None, markdown.splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("|") and i + 1 < len(lines) and lines[i + 1].startswith("|---"):
            header = [c.strip() for c in line.strip("|").split("|")]
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(dict(zip(header, [c.strip() for c in lines[i].strip("|").split("|")])))
                i += 1
            found[title] = rows
            continue
        if line.strip():
            title = line.strip()
        i += 1
    return found


def row(rows, column, value):
    matches = [r for r in rows if r[column] == value]
    assert len(matches) == 1, f"one row with {column} = {value} in {rows}"
    return matches[0]


def pusher_run(seed, side, dropped, credited, lost, empty_at=None):
    spins = {mode: {r: 0 for r in ["MISS", "WIN5", "BALL", "JPC"]} for mode in ["NORMAL", "FEVER"]}
    spins["NORMAL"]["MISS"] = 20
    spins["NORMAL"]["WIN5"] = 20
    spins["FEVER"]["BALL"] = 4
    return {
        "scene": "MainGame",
        "state": {"coins": 1000 - dropped + credited, "side": side},
        "coinsOnTable": 300, "coinsDropped": dropped, "coinsCredited": credited, "coinsLostSide": lost,
        "jackpotCoinsShowered": 0, "gameSeconds": 1800.0, "stepMsMean": 2.0 + side, "stepMsP95": 4.0,
        "gameSecondsPerWallSecond": 5.0,
        "slotSpins": spins,
        "slotModeChanges": {"toFever": 1, "toNormal": 1, "toSuperFever": 0},
        "lotteries": {"FIRSTLOT": {"queued": 3, "started": 3, "ended": 3}},
        "firstLotteryPrizes": {"WIN5": 2, "WIN50": 1},
        "voxelPockets": {"WIN50": 7, "WIN75": 1, "WIN100": 1, "JPC": 1},
        "returnShareAfterWarmUp": credited / dropped if dropped else 0.0,
        "settings": {"build": "zorvex test", "scene": "MainGame", "seed": seed, "side": side},
        "slotOdds": {"NORMAL": {"MISS": 0.401, "WIN5": 0.35, "BALL": 0.24, "JPC": 0.002},
                     "FEVER": {"MISS": 0.17, "WIN5": 0.0, "BALL": 0.101, "JPC": 0.01}},
        "timeline": {"everySeconds": 10.0, "time": [0.0, 600.0, 1200.0, 1800.0],
                     "coins": [1000, 900, 800 if empty_at is None else 0, 700 if empty_at is None else 0],
                     "winCoins": [150, 0, 0, 0], "coinsOnTable": [0, 200, 300, 400],
                     "stepMsMean": [0.0, 1.0, 2.0, 3.0]},
        "balanceFirstEmptyAt": empty_at,
    }


def bet_run(seed, by_bet):
    return {
        "scene": "BetGame", "state": {"coins": 500, "side": 0.0}, "coinsOnTable": 0, "gameSeconds": 3600.0,
        "stepMsMean": 0.2, "stepMsP95": 0.3, "gameSecondsPerWallSecond": 40.0,
        "betRounds": sum(t["rounds"] for t in by_bet.values()),
        "betStaked": sum(t["staked"] for t in by_bet.values()),
        "betWon": sum(t["won"] for t in by_bet.values()),
        "betPockets": {"OUT": {"R1": 6, "R2": 0}, "NEXT": {"R1": 2, "R2": 4}},
        "betByBet": by_bet,
        "betJackpotChances": {"won": 1, "played": 1, "jackpots": 0},
        "settings": {"build": "zorvex test", "scene": "BetGame", "seed": seed, "side": None},
        "timeline": {"everySeconds": 10.0, "time": [0.0, 1800.0, 3600.0], "coins": [1000, 700, 500],
                     "winCoins": [0, 0, 0], "coinsOnTable": [0, 0, 0], "stepMsMean": [0, 0.2, 0.2]},
        "balanceFirstEmptyAt": None,
    }


def report_of(folder, runs, cut_off=()):
    """Lays the runs' stats out as a study does, builds the report, and
    gives the builder's result, the page and its tables."""
    for name, stats in runs.items():
        os.makedirs(os.path.join(folder, "runs", name))
        with open(os.path.join(folder, "runs", name, "stats.json"), "w") as f:
            json.dump(stats, f)
    for name in cut_off:
        os.makedirs(os.path.join(folder, "runs", name))
    result = subprocess.run([sys.executable, REPORT, folder], capture_output=True, text=True)
    with open(os.path.join(folder, "report.md"), encoding="utf-8") as f:
        page = f.read()
    return result, page, tables(page)


class ReportBuilder(unittest.TestCase):
    """Five table runs at two side settings and two bet-game runs, with round numbers."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zorvex-report-test-")
        runs = {
            "MainGame-side0-seed001": pusher_run(1, 0.0, 1000, 900, 50),
            "MainGame-side0-seed002": pusher_run(2, 0.0, 1000, 700, 100, empty_at=900.0),
            "MainGame-side0-seed003": pusher_run(3, 0.0, 500, 400, 25),
            "MainGame-side1-seed001": pusher_run(1, 1.0, 1000, 500, 200),
            "MainGame-side1-seed002": pusher_run(2, 1.0, 1000, 700, 300),
            "BetGame-seed001": bet_run(1, {"10": {"rounds": 10, "staked": 100, "won": 50},
                                           "30": {"rounds": 2, "staked": 60, "won": 90}}),
            "BetGame-seed002": bet_run(2, {"10": {"rounds": 20, "staked": 200, "won": 300}}),
        }
        # A run cut off before it wrote its stats is left out, not a failure.
        cls.result, cls.page, cls.tables = report_of(cls.folder, runs, cut_off=["MainGame-side1-seed003"])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_the_builder_reads_every_stats_file_and_says_so(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertIn("from 7 runs", self.result.stdout)
        self.assertIn("7 runs (5 on the pusher table, 2 of the bet game)", self.page)

    def test_the_return_by_side_is_the_mean_over_the_seeds_with_its_95_percent_interval(self):
        rows = self.tables["### Return and side losses by player and side setting"]
        side0 = row(rows, "side", "0.00")
        # 0.9, 0.7 and 0.8: a mean of 0.8, a standard deviation of 0.1, t(2) = 4.303
        self.assertEqual(side0["return (mean ± 95% CI)"], "0.800 ± 0.248")
        self.assertEqual(side0["return (all coins)"], "0.800")  # 2000 of 2500
        self.assertEqual(side0["coins put in"], "2500")
        self.assertEqual(side0["balance ran out"], "1 of 3")
        self.assertEqual(side0["side losses / put in"], "0.067 ± 0.072")  # 0.05, 0.1, 0.05
        side1 = row(rows, "side", "1.00")
        self.assertEqual(side1["return (mean ± 95% CI)"], "0.600 ± 1.271")  # 0.5 and 0.7, t(1) = 12.706
        self.assertEqual(side1["runs"], "2")

    def test_slot_results_are_counted_per_hour_and_set_against_the_stated_odds(self):
        rows = self.tables["Mode NORMAL: 200 spins, 80.0 an hour"]
        miss = row(rows, "result", "MISS")
        self.assertEqual(miss["spins"], "100")
        self.assertEqual(miss["per hour"], "40.0")  # 100 in five runs of half an hour
        self.assertEqual(miss["stated odds"], "0.401")
        # 100 of 200: the Wilson interval, worked out by hand
        self.assertEqual(miss["share of spins (95% CI)"], "0.500 (0.431 to 0.569)")
        never = row(rows, "result", "JPC")  # never drawn here, and still set against its odds
        self.assertEqual((never["spins"], never["stated odds"]), ("0", "0.002"))
        fever = self.tables["Mode FEVER: 20 spins, 8.0 an hour"]
        # 20 of 20 still leaves room below: the interval does not shrink to a point
        self.assertEqual(row(fever, "result", "BALL")["share of spins (95% CI)"], "1.000 (0.839 to 1.000)")

    def test_lotteries_and_prizes_are_counted_per_hour(self):
        rows = self.tables["### Lotteries, prizes and jackpots per hour"]
        self.assertEqual(row(rows, "event", "lottery FIRSTLOT played")["count"], "15")
        self.assertEqual(row(rows, "event", "lottery FIRSTLOT played")["per hour"], "6.00")
        self.assertEqual(row(rows, "event", "first lottery prize WIN50")["per hour"], "2.00")

    def test_the_bonus_pockets_are_shares_of_their_lotterys_balls(self):
        rows = self.tables["Voxel lottery: the pocket that caught the ball (50 balls)"]
        self.assertEqual(row(rows, "pocket", "WIN50")["share (95% CI)"], "0.700 (0.562 to 0.809)")  # 35 of 50
        self.assertEqual(row(rows, "pocket", "JPC")["per hour"], "2.00")
        self.assertNotIn("Jackpot chance: every ball by pocket", "".join(k or "" for k in self.tables))

    def test_the_bet_game_return_is_shown_for_each_bet(self):
        rows = self.tables["### Return per round by bet"]
        ten = row(rows, "bet", "10")
        self.assertEqual(ten["rounds"], "30")
        self.assertEqual(ten["coins staked"], "300")
        self.assertEqual(ten["return (all coins)"], "1.167")  # 350 of 300
        self.assertEqual(ten["return (mean ± 95% CI)"], "1.000 ± 6.353")  # 0.5 and 1.5
        self.assertEqual(row(rows, "bet", "30")["return (mean ± 95% CI)"], "1.500")  # one run: no interval
        summary = self.tables["## Bet game"][0]
        self.assertEqual(summary["coins staked"], "360")
        self.assertEqual(summary["coins won"], "440")

    def test_the_step_time_table_takes_the_median_of_the_runs(self):
        rows = self.tables["## Physics step time"]
        self.assertEqual(row(rows, "runs", "pusher, steady, side 1.00")["step ms (median of means)"], "3.000")
        self.assertEqual(row(rows, "runs", "bet game")["count"], "2")

    def test_every_plot_is_a_png_picture_the_page_shows(self):
        for picture in PICTURES:
            with self.subTest(picture=picture):
                with open(os.path.join(self.folder, picture), "rb") as f:
                    self.assertEqual(f.read(8), PNG_SIGNATURE)
                self.assertIn(f"]({picture})", self.page)


def sourced_run(seed, player, dropped, credited, fed, showered, payouts, owed, on_table, big_moments, empty_at=None,
                side=0.5):
    """A table run with its payouts by source and a timeline that follows the
    coins dropped and credited."""
    run = pusher_run(seed, side, dropped, credited, 100, empty_at)
    run["settings"]["player"] = player
    run["settings"]["autoplay"] = True
    run.update({"coinsLaidOut": 0, "coinsRestored": 0, "coinsCreditedAtRestore": 0, "payoutCoinsFed": fed,
                "jackpotCoinsShowered": showered, "coinsOnTable": on_table})
    run["state"]["winCoins"] = owed
    run["payouts"] = dict({k: 0 for k in ("slot", "firstLottery", "voxel", "treasure", "jackpotChance", "jackpot",
                                          "debug")}, **payouts)
    run["payouts"]["total"] = sum(payouts.values())
    run["lotteries"] = {"FIRSTLOT": {"queued": 3, "started": 3, "ended": 3},
                        "VOXEL": {"queued": big_moments[0], "started": big_moments[0], "ended": big_moments[0]},
                        "PIXEL_JPC": {"queued": big_moments[1], "started": big_moments[1], "ended": big_moments[1]}}
    run["timeline"]["coinsDropped"] = [0, dropped // 2, dropped, dropped]
    run["timeline"]["coinsCredited"] = [0, credited // 3, credited, credited]
    return run


def super_fever_of_four(run):
    """Four super fever spins, all of them WIN30: a share of 1 whose Wilson
    bound rounds a hair below it."""
    run["slotSpins"]["SUPER_FEVER"] = {"MISS": 0, "WIN30": 4}
    return run


class ReportByPlayerAndSource(unittest.TestCase):
    """Two steady and two human runs at one side, with their prizes by source,
    and a human run at another side that dropped nothing."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zorvex-report-test-")
        runs = {
            # 1000 + 300 put on = 900 credited + 100 lost + 300 left; owed 150 + 300 paid - 300 fed
            "MainGame-side0.5-seed001": sourced_run(1, "steady", 1000, 900, 300, 0, {"slot": 200, "voxel": 100},
                                                    150, 300, (2, 1), empty_at=600.0),
            # the queue is one coin off: 150 + 700 paid - 500 fed - 200 showered is 150, not 151
            "MainGame-side0.5-seed002": sourced_run(2, "steady", 1000, 1100, 500, 200, {"slot": 200, "jackpot": 500},
                                                    151, 500, (1, 0)),
            "MainGame-human-side0.5-seed001": super_fever_of_four(
                sourced_run(1, "human", 1000, 500, 0, 0, {}, 150, 400, (0, 0))),
            "MainGame-human-side0.5-seed002": sourced_run(2, "human", 1000, 700, 0, 0, {}, 150, 200, (0, 0)),
            # A run too short for the player to drop a coin has no return to show.
            "MainGame-human-side1-seed001": sourced_run(1, "human", 0, 0, 0, 0, {}, 150, 0, (0, 0), side=1.0),
        }
        cls.result, cls.page, cls.tables = report_of(cls.folder, runs)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_each_player_has_its_own_row_with_the_time_until_the_balance_ran_out(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        rows = self.tables["### Return and side losses by player and side setting"]
        human, idle = (row([r for r in rows if r["side"] == side], "player", "human") for side in ("0.50", "1.00"))
        self.assertEqual(idle["return (mean ± 95% CI)"], "n/a")
        self.assertEqual(human["return (mean ± 95% CI)"], "0.600 ± 1.271")  # 0.5 and 0.7, t(1) = 12.706
        steady = row(rows, "player", "steady")
        self.assertEqual(steady["balance ran out"], "1 of 2")
        self.assertEqual(steady["median minutes until it did"], "10.0")
        self.assertEqual(human["median minutes until it did"], "n/a")
        # 3 and 1 voxel lotteries and jackpot chances in half an hour: 6 and 2 an hour, t(1) = 12.706
        self.assertEqual(steady["big moments per hour (voxel or jackpot chance, mean ± 95% CI)"], "4.0 ± 25.4")

    def test_the_returned_coins_are_split_between_the_table_and_the_prizes_that_paid_them(self):
        rows = self.tables["### Where the returned coins come from"]
        steady = row(rows, "player", "steady")
        # 2000 credited of 2000 dropped; the table's own rate 2000 of 3000 put on
        self.assertEqual(steady["return"], "100.0")
        self.assertEqual(steady["from the table"], "66.7")
        # the other 666.7 coins over 400 slot, 100 voxel and 500 jackpot coins paid
        self.assertEqual(steady["slot"], "13.3 (20.0 paid)")
        self.assertEqual(steady["voxel lottery"], "3.3 (5.0 paid)")
        self.assertEqual(steady["jackpots"], "16.7 (25.0 paid)")
        self.assertEqual(steady["treasure game"], "0.0 (0.0 paid)")
        self.assertEqual(steady["accounting exact (payout queue; coins)"], "1 of 2; coins 2 of 2")
        self.assertEqual([r["side"] for r in rows if r["player"] == "human"], ["0.50"], "nothing to split at 1")
        human = row(rows, "player", "human")
        self.assertEqual(human["from the table"], "60.0")  # 1200 of 2000, nothing paid
        self.assertEqual(human["accounting exact (payout queue; coins)"], "2 of 2; coins 2 of 2")

    def test_a_result_seen_in_every_spin_of_its_mode_is_shown_and_drawn(self):
        rows = self.tables["Mode SUPER_FEVER: 4 spins, 1.6 an hour"]
        self.assertEqual(row(rows, "result", "WIN30")["share of spins (95% CI)"], "1.000 (0.510 to 1.000)")

    def test_the_return_over_time_and_the_side_sweep_are_pictures_the_page_shows(self):
        for picture in (RETURN_PICTURE, "side-sweep.png", "slot-odds.png"):
            with self.subTest(picture=picture):
                with open(os.path.join(self.folder, picture), "rb") as f:
                    self.assertEqual(f.read(8), PNG_SIGNATURE)
                self.assertIn(f"]({picture})", self.page)


class StudyDriver(unittest.TestCase):
    """A tiny study of the real game: two table runs and a bet-game run of a few seconds."""

    def test_runs_the_game_through_parallel_into_its_folder_and_reports(self):
        folder = tempfile.mkdtemp(prefix="zorvex-study-test-")
        try:
            command = [STUDY, "--seeds", "1", "--minutes", "0.1", "--sides", "0,1", "--players", "steady,human",
                       "--bet-seeds", "1", "--bet-minutes", "0.1", "--jobs", "2", "--zorvex", GAME, folder]
            result = subprocess.run(command, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            names = sorted(os.listdir(os.path.join(folder, "runs")))
            self.assertEqual(names, ["BetGame-seed001", "MainGame-human-side0-seed001", "MainGame-human-side1-seed001",
                                     "MainGame-side0-seed001", "MainGame-side1-seed001"])
            for name in names:
                with open(os.path.join(folder, "runs", name, "stats.json")) as f:
                    stats = json.load(f)
                self.assertEqual(stats["scene"], name.split("-")[0])
                self.assertEqual(stats["settings"]["seconds"], 6.0)
                self.assertTrue(stats["settings"]["autoplay"])
                self.assertEqual(stats["settings"]["player"], "human" if "-human-" in name else "steady")
                # The run saved into the study's folder, not the player's.
                self.assertTrue(os.path.exists(os.path.join(folder, "runs", name, "data", "MainData.dat")))
            with open(os.path.join(folder, "runs", "MainGame-side1-seed001", "stats.json")) as f:
                self.assertEqual(json.load(f)["settings"]["side"], 1.0)
            self.assertTrue(os.path.exists(os.path.join(folder, "report.md")))

            again = subprocess.run(command, capture_output=True, text=True)
            self.assertEqual(again.returncode, 0, again.stderr)
            self.assertIn("0 runs into", again.stderr)
            self.assertIn("5 done before", again.stderr)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_runs_given_to_this_machine_in_a_login_file_land_in_the_folder(self):
        # With --sshloginfile every run works in a folder of parallel's own,
        # and parallel brings files back only from other machines: the runs
        # it keeps here (':') must still end up in the study's folder.
        folder = tempfile.mkdtemp(prefix="zorvex-study-test-")
        home = tempfile.mkdtemp(prefix="zorvex-study-home-")
        try:
            logins = os.path.join(home, "machines")
            with open(logins, "w") as f:
                f.write("2/:\n")
            command = [STUDY, "--seeds", "1", "--minutes", "0.1", "--sides", "0", "--bet-seeds", "1",
                       "--bet-minutes", "0.1", "--sshloginfile", logins, "--zorvex", GAME, folder]
            result = subprocess.run(command, capture_output=True, text=True, env=dict(os.environ, HOME=home))
            self.assertEqual(result.returncode, 0, result.stderr)
            for name in ("BetGame-seed001", "MainGame-side0-seed001"):
                with open(os.path.join(folder, "runs", name, "stats.json")) as f:
                    self.assertEqual(json.load(f)["scene"], name.split("-")[0])
            self.assertIn("from 2 runs", result.stdout)
            work = os.path.join(home, ".parallel", "tmp")
            left = [entry for entry in os.listdir(work) if entry != "sshlogin"] if os.path.isdir(work) else []
            self.assertEqual(left, [], "work folders left behind")
        finally:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.rmtree(home, ignore_errors=True)

    def test_a_bad_option_is_refused_with_exit_code_two(self):
        for args, says in ((["--seeds", "0", "x"], "--seeds needs a whole number"),
                           (["--sides", "2", "x"], "--sides needs settings from 0 to 1"),
                           (["--players", "steady,robot", "x"], "--players needs steady or human, not 'robot'"),
                           (["--frobnicate", "x"], "unknown option '--frobnicate'")):
            with self.subTest(args=args):
                result = subprocess.run([STUDY] + args, capture_output=True, text=True)
                self.assertEqual(result.returncode, 2)
                self.assertIn(says, result.stderr)


if __name__ == "__main__":
    if len(sys.argv) > 2:
        GAME = sys.argv.pop(2)
    unittest.main()
