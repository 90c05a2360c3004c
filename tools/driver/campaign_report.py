#!/usr/bin/env python3
"""Plays the campaign from a fresh save on several seeds, and the two weak players beside it, all in parallel; prints
attempts and fight length by level and the figures that the balance is held to; writes them as CSV and as a plot."""

import argparse
import csv
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LONGEST_FIGHT = 180  # seconds
MOST_ATTEMPTS = 5
FIRST_TRIES = 10  # levels won at the first attempt
FEWEST_LOSSES = 5  # lost fights after those
WEAK_STOP = 25  # the player who never improves is stopped before this level


def play(driver, seed, last, style, extra):
    command = [driver, "--no-draw", "--seed", str(seed)] + extra
    line = f"campaign {last} {style}\n"
    done = subprocess.run(command, input=line, capture_output=True, text=True)
    answers = [json.loads(each) for each in done.stdout.splitlines() if each.startswith("{")]
    if not answers:
        return {"ok": False, "error": done.stderr.strip().splitlines()[-1:] or ["no answer"]}
    return answers[-1]


def rows_of(name, seed, answer):
    for level in answer.get("levels", []):
        for number, attempt in enumerate(level["tries"], 1):
            yield [name, seed, "level", level["level"], number, attempt["won"], round(attempt["seconds"], 2)]
        if "idle" in level:
            idle = level["idle"]
            yield [name, seed, "idle", level["level"], 1, idle["won"], round(idle["seconds"], 2)]
    for fight in answer.get("sideFights", []):
        yield [name, seed, fight["kind"], fight["level"], 1, fight["won"], round(fight["seconds"], 2)]


def figures(answer):
    levels = answer.get("levels", [])
    won = [each for each in levels if each["tries"] and each["tries"][-1]["won"]]
    # The bonus bosses and the swarm count too: no fight of any kind may run long.
    fights = [attempt for each in levels for attempt in each["tries"]] + answer.get("sideFights", [])
    return {
        "finished": len(won),
        "most": max((each["attempts"] for each in levels), default=0),
        "firstTries": all(each["attempts"] == 1 for each in levels if each["level"] <= FIRST_TRIES),
        "lostLater": sum(1 for each in levels if each["level"] > FIRST_TRIES for a in each["tries"] if not a["won"]),
        "longest": max((attempt["seconds"] for attempt in fights), default=0),
        "videos": max((each["videos"] for each in levels), default=0),
    }


def plot(path, seeds, last):
    """Attempts (bars) and the winning fight's seconds (lines) by level, one colour to a seed."""
    width, height, left, top, bottom = 1200, 620, 70, 40, 60
    colours = ["#d9534f", "#3c8dbc", "#5cb85c", "#f0ad4e"]
    span = width - left - 30
    step = span / max(last, 1)
    upper = (height - top - bottom) * 0.45
    lower_top = top + upper + 60
    lower = height - bottom - lower_top
    most_seconds = max([LONGEST_FIGHT] + [each.get("seconds", 0) for _, answer in seeds for each in
                                          answer.get("levels", [])]) * 1.05
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
           f'font-size="13"><rect width="100%" height="100%" fill="white"/>',
           f'<text x="{left}" y="24" font-size="16">Attempts by level</text>',
           f'<text x="{left}" y="{lower_top - 16}" font-size="16">Seconds of the winning fight by level</text>']
    for attempts in range(0, MOST_ATTEMPTS + 1):
        y = top + upper - attempts / MOST_ATTEMPTS * upper
        out.append(f'<line x1="{left}" x2="{left + span}" y1="{y:.1f}" y2="{y:.1f}" stroke="#eee"/>'
                   f'<text x="{left - 10}" y="{y + 4:.1f}" text-anchor="end">{attempts}</text>')
    for seconds in range(0, int(most_seconds) + 1, 30):
        y = lower_top + lower - seconds / most_seconds * lower
        colour = "#d9534f" if seconds == LONGEST_FIGHT else "#eee"
        out.append(f'<line x1="{left}" x2="{left + span}" y1="{y:.1f}" y2="{y:.1f}" stroke="{colour}"/>'
                   f'<text x="{left - 10}" y="{y + 4:.1f}" text-anchor="end">{seconds}</text>')
    limit = lower_top + lower - LONGEST_FIGHT / most_seconds * lower
    out.append(f'<text x="{left + 8}" y="{limit - 6:.1f}" fill="#d9534f">the longest a fight may run</text>')
    for level in range(10, last + 1, 10):
        x = left + (level - 0.5) * step
        out.append(f'<text x="{x:.1f}" y="{height - bottom + 20}" text-anchor="middle">{level}</text>')
    bar = step / (len(seeds) + 1)
    for index, (seed, answer) in enumerate(seeds):
        colour = colours[index % len(colours)]
        points = []
        for each in answer.get("levels", []):
            x = left + (each["level"] - 1) * step + bar * (index + 0.5)
            h = min(each["attempts"], MOST_ATTEMPTS + 1) / MOST_ATTEMPTS * upper
            out.append(f'<rect x="{x:.1f}" y="{top + upper - h:.1f}" width="{bar:.1f}" height="{h:.1f}" '
                       f'fill="{colour}"/>')
            if "seconds" in each:
                cx = left + (each["level"] - 0.5) * step
                points.append(f'{cx:.1f},{lower_top + lower - each["seconds"] / most_seconds * lower:.1f}')
        out.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="{colour}" stroke-width="2"/>')
        out.append(f'<rect x="{left + span - 110}" y="{top + index * 20}" width="12" height="12" fill="{colour}"/>'
                   f'<text x="{left + span - 92}" y="{top + index * 20 + 11}">seed {seed}</text>')
    out.append(f'<text x="{left + span / 2}" y="{height - 12}" text-anchor="middle">level</text></svg>')
    with open(path, "w") as file:
        file.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default="build/release/bin/inkfront-driver")
    parser.add_argument("--last", type=int, default=100)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--csv", default="build/campaign/campaign.csv")
    parser.add_argument("--plot", default="docs/campaign.svg")
    parser.add_argument("extra", nargs="*", help="options for the game, such as --assets DIR")
    options = parser.parse_args()

    runs = [("fair", seed, options.last) for seed in options.seeds]
    runs += [("idle", options.seeds[0], options.last), ("stubborn", options.seeds[0], WEAK_STOP + 5)]
    with ThreadPoolExecutor(len(runs)) as pool:
        answers = list(pool.map(lambda run: play(options.driver, run[1], run[2], run[0], options.extra), runs))
    fair = [(seed, answer) for (style, seed, _), answer in zip(runs, answers) if style == "fair"]
    idle, stubborn = answers[-2], answers[-1]

    os.makedirs(os.path.dirname(options.csv) or ".", exist_ok=True)
    with open(options.csv, "w", newline="") as file:
        writer = csv.writer(file)
        writer.writerow(["player", "seed", "fight", "level", "attempt", "won", "seconds"])
        for (style, seed, _), answer in zip(runs, answers):
            writer.writerows(rows_of(style, seed, answer))
    os.makedirs(os.path.dirname(options.plot) or ".", exist_ok=True)
    plot(options.plot, fair, options.last)

    by_level = {seed: {each["level"]: each for each in answer.get("levels", [])} for seed, answer in fair}
    print("level " + " ".join(f"  tries s{seed}" for seed, _ in fair) + " " +
          " ".join(f" seconds s{seed}" for seed, _ in fair))
    for level in range(1, options.last + 1):
        rows = [by_level[seed].get(level) for seed, _ in fair]
        if not any(rows):
            continue
        tries = " ".join(f"{row['attempts'] if row else '-':>10}" for row in rows)
        seconds = " ".join(f"{row['seconds'] if row and 'seconds' in row else 0:>10.1f}" for row in rows)
        print(f"{level:>5} {tries} {seconds}")

    broken = []
    for seed, answer in fair:
        got = figures(answer)
        print(f"seed {seed}: {got['finished']} levels finished, at most {got['most']} attempts, levels 1-"
              f"{FIRST_TRIES} at the first: {got['firstTries']}, {got['lostLater']} lost fights later on, longest "
              f"fight {got['longest']:.1f} s, at most {got['videos']} videos a level"
              + (f"; stopped: {answer['error']}" if not answer.get("ok") else ""))
        if got["finished"] < options.last or got["most"] > MOST_ATTEMPTS or not got["firstTries"]:
            broken.append(f"seed {seed}: levels")
        if got["lostLater"] < FEWEST_LOSSES or got["longest"] > LONGEST_FIGHT:
            broken.append(f"seed {seed}: losses or fight length")
        for fight in answer.get("sideFights", []):
            print(f"  {fight['kind']} at level {fight['level']}: {'won' if fight['won'] else 'lost'} in "
                  f"{fight['seconds']:.1f} s")
    idle_won = [each["level"] for each in idle.get("levels", []) if each.get("idle", {}).get("won")]
    idle_played = sum(1 for each in idle.get("levels", []) if "idle" in each)
    print(f"drawing nothing: {idle_played} levels tried, won at {idle_won or 'none'}"
          + (f"; stopped: {idle['error']}" if not idle.get("ok") else ""))
    stopped = stubborn.get("stoppedAt")
    print(f"never improving: stopped at level {stopped}" if stopped else
          f"never improving: not stopped ({stubborn.get('error', 'finished')})")
    if idle_won or idle_played == 0:
        broken.append("drawing nothing")
    if not stopped or stopped >= WEAK_STOP:
        broken.append("never improving")
    print(f"csv: {options.csv}  plot: {options.plot}")
    print("targets: " + ("all held" if not broken else "broken: " + ", ".join(broken)))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
