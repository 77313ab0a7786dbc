"""Finds the jobs, runs those whose sources changed, and puts their files in place.

A job is a top-level function `build` or `build_<something>` of a module below an area's folder. It runs in a process
of its own and writes to a staging folder. Its record holds the hash of every source that it imported or read and the
names of the files that it wrote.
"""

import fcntl
import hashlib
import importlib
import json
import multiprocessing.connection
import os
import re
import shutil
import sys
import time
import traceback
from contextlib import contextmanager
from pathlib import Path

from . import downloads, files, texts
from .errors import ContentError

_JOB = re.compile(r"^def (build(?:_\w+)?)\(\)", re.MULTILINE)
_KIT = Path(__file__).resolve().parent
_RECORD = "record.json"
_CACHED_VERSIONS = 8


@contextmanager
def _locked(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


class Sources:
    """Hashes of source files and of folder listings, by their path relative to the content folder."""

    def __init__(self, root):
        self.root = root
        self._hashes = {}
        self._since = time.time()

    def _path(self, name):
        return _KIT.parent / name if name.startswith("kit/") else self.root / name

    def hash_as_read(self, name):
        """None, which matches nothing, for a source edited during this run: a job may have seen either version."""
        digest, path = self.hash(name), self._path(name)
        return None if path.exists() and self._since <= path.stat().st_mtime <= time.time() else digest

    def hash(self, name):
        if name not in self._hashes:
            path = self._path(name)
            if path.is_dir():
                data = "\n".join(sorted(set(os.listdir(path)) - {"__pycache__"})).encode()
            else:
                data = path.read_bytes() if path.exists() else b"missing"
            self._hashes[name] = hashlib.sha1(data).hexdigest()
        return self._hashes[name]

    def name_of(self, path):
        """The name of a path within the project, or None for any other path."""
        path = Path(os.path.abspath(path))
        base = _KIT.parent if path.is_relative_to(_KIT) else self.root
        if path.is_relative_to(base.parent) and "__pycache__" not in path.parts:
            return os.path.relpath(path, base)
        return None

    def match(self, record):
        return all(self.hash(name) == digest for name, digest in record["sources"].items())

    def jobs(self):
        found = []
        for file in sorted(self.root.glob("*/**/*.py")):
            module = file.relative_to(self.root).with_suffix("").parts
            if module[0] != "kit":
                found += [".".join((*module, name)) for name in _JOB.findall(file.read_text(encoding="utf-8"))]
        return found


class Pipeline:
    def __init__(self, sources, out, cache=None, verbose=False):
        self.sources = Sources(sources.resolve())
        self.out = out.resolve()
        self.cache = cache
        self.verbose = verbose
        self.records = {}
        self._state = self.out / "state.json"
        self._staging = self.out / "staging"

    def run(self, workers, only=None):
        with _locked(self.out / "lock"):
            state = json.loads(self._state.read_text()) if self._state.exists() else {}
            self.records = state.get("jobs", {})
            jobs = self.sources.jobs()
            gone = [job for job in self.records if job not in jobs]
            stale = [job for job in jobs if re.search(only or "", job) and not self._is_current(job)]
            if not stale and not gone and self._is_merged(state):
                return

            shutil.rmtree(self._staging, ignore_errors=True)
            failed = self._run_jobs(stale, workers)
            self._withdraw(gone + stale)
            try:
                for job in stale:
                    if job not in failed:
                        self._publish(job)
            finally:
                self._save(merged=None)
            shutil.rmtree(self._staging, ignore_errors=True)
            self._save(merged=self._merge())
            if failed:
                raise ContentError(f"failed: {', '.join(failed)}")

    def outputs_matching(self, pattern):
        return [self.out / name for job, record in self.records.items() for name in record["outputs"]
                if re.search(pattern, name) or re.search(pattern, job)]

    def _exist(self, names):
        return all(os.path.exists(f"{self.out}/{name}") for name in names)

    def _is_current(self, job):
        record = self.records.get(job)
        return record and self.sources.match(record) and self._exist(record["outputs"])

    def _is_merged(self, state):
        return state.get("merged") and self._exist(state["merged"])

    def _save(self, merged):
        draft = self._state.with_suffix(".new")
        draft.write_text(json.dumps({"jobs": self.records, "merged": merged}))
        draft.replace(self._state)

    def _run_jobs(self, jobs, workers):
        """Runs each job in a forked process, the slowest first, and answers those that failed."""
        waiting = sorted(jobs, key=lambda job: self.records.get(job, {}).get("seconds", 0))
        running, failed = {}, []
        while waiting or running:
            while waiting and len(running) < workers:
                job = waiting.pop()
                process = multiprocessing.get_context("fork").Process(target=self._stage, args=(job,))
                process.start()
                running[process.sentinel] = job, process
            for sentinel in multiprocessing.connection.wait(list(running)):
                job, process = running.pop(sentinel)
                process.join()
                if process.exitcode:
                    failed.append(job)
                if sys.stdout.isatty():
                    done = len(jobs) - len(waiting) - len(running)
                    print(f"\rcontent: {done} of {len(jobs)}", end="" if done < len(jobs) else "\n", flush=True)
        return failed

    def _stage(self, job):
        """In the job's process: fills its staging folder from the shared cache, or by running it."""
        stage = self._staging / job
        if not self.cache:
            return self._execute(job, stage)
        with _locked(self.cache / f"{job}.lock"):
            versions = sorted((self.cache / job).glob(f"*/{_RECORD}"), key=os.path.getmtime, reverse=True)
            for record in versions:
                if self.sources.match(json.loads(record.read_text())):
                    record.touch()
                    return shutil.copytree(record.parent, stage)
            self._execute(job, stage)
            for record in versions[_CACHED_VERSIONS:]:
                record.unlink()
                shutil.rmtree(record.parent)
            # The record goes in last, so that an interrupted copy is never taken for a finished one.
            version = self.cache / job / hashlib.sha1((stage / _RECORD).read_bytes()).hexdigest()
            shutil.copytree(stage, version, ignore=shutil.ignore_patterns(_RECORD), dirs_exist_ok=True)
            shutil.copy(stage / _RECORD, version / "record.new").replace(version / _RECORD)

    def _execute(self, job, stage):
        touched = set()

        def note_access(event, arguments):
            if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, Path)):
                # The folders that an import searches are no sources: a new neighbour changes nothing.
                importing = "importlib" in sys._getframe(1).f_code.co_filename
                if not importing and not Path(os.path.abspath(arguments[0])).is_relative_to(self.out):
                    touched.add(arguments[0])

        started = time.process_time()
        os.environ["OPENBLAS_NUM_THREADS"] = "1"
        stage.mkdir(parents=True)
        files.begin_job(stage)
        sys.path.insert(0, str(self.sources.root))
        sys.addaudithook(note_access)
        module, _, function = job.rpartition(".")
        try:
            getattr(importlib.import_module(module), function)()
        except ContentError as error:
            frames = traceback.extract_tb(error.__traceback__)
            own = [frame for frame in frames if not Path(frame.filename).is_relative_to(_KIT)] or frames
            sys.exit(f"{own[-1].filename}:{own[-1].lineno}: error: {error}")
        except Exception:
            sys.exit(f"{job}: error:\n{traceback.format_exc()}")

        imported = [getattr(loaded, "__dict__", {}).get("__file__") for loaded in list(sys.modules.values())]
        names = {self.sources.name_of(path) for path in [*touched, *imported] if path} - {None, "generate.py"}
        record = {
            "sources": {name: self.sources.hash_as_read(name) for name in sorted(names)},
            "outputs": sorted(file.relative_to(stage).as_posix() for file in stage.rglob("*") if file.is_file()),
            "seconds": time.process_time() - started,
        }
        (stage / _RECORD).write_text(json.dumps(record))
        if self.verbose:
            print(f"{record['seconds']:5.1f} s  {job}", flush=True)

    def _withdraw(self, jobs):
        for job in jobs:
            for name in self.records.pop(job, {}).get("outputs", []):
                (self.out / name).unlink(missing_ok=True)

    def _publish(self, job):
        stage = self._staging / job
        record = json.loads((stage / _RECORD).read_text())
        outputs = set(record["outputs"])
        for other, theirs in self.records.items():
            for name in outputs.intersection(theirs["outputs"]):
                raise ContentError(f"{name} is written by both {other} and {job}")
        for name in outputs:
            (self.out / name).parent.mkdir(parents=True, exist_ok=True)
            (stage / name).replace(self.out / name)
        self.records[job] = record

    def _merge(self):
        """Makes the files that several jobs feed, and answers the names of those that must stay."""
        tables = [(job, self.out / name) for job, record in sorted(self.records.items())
                  for name in record["outputs"] if name.startswith("texts/")]
        localized = texts.merge(tables)
        (self.out / "package").mkdir(exist_ok=True)
        for name, text in localized.items():
            (self.out / "package" / name).write_text(text, encoding="utf-8")
        downloads.pack_archives(self.out)
        downloads.write_lists(self.out)
        return [f"package/{name}" for name in localized] + ["server/revisions.json", "cdn/Version"]
