#!/usr/bin/env python3
"""Fails when the program's files include one another in a circle, and names each circle.

A file and its header (Name.h and Name.cpp in one folder) are one node; an edge is an
#include "..." line, found beside the including file or from the top of the tree. Only the
program's own floors count: framework/, res/, model/, view/, dialogs/, app/ and each platform/
folder. Every floor must know only the floors below it, so no file may reach itself.
    tools/check-include-cycles.py
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["framework", "res", "model", "view", "dialogs", "app", "platform"]
SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def node_of(path):
    return path.relative_to(ROOT).with_suffix("").as_posix()


def edges():
    graph = {}
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            node = node_of(path)
            targets = graph.setdefault(node, set())
            for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                for base in (path.parent, ROOT):
                    found = (base / name).resolve()
                    if found.is_file() and found.is_relative_to(ROOT):
                        target = node_of(found)
                        if target != node and target.split("/")[0] in FOLDERS:
                            targets.add(target)
                        break
    return graph


def circles(graph):
    """The strongly connected components of more than one node (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def main():
    graph = edges()
    found = circles(graph)
    for component in found:
        members = set(component)
        print("include circle: " + ", ".join(component))
        for node in component:
            inside = sorted(graph[node] & members)
            print(f"  {node} -> {', '.join(inside)}")
    print(f"{len(graph)} files, {len(found)} include circles")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
