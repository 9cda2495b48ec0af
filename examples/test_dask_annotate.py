"""The Dask example on a local cluster of two worker processes, against the same
annotation in this process; skipped where Dask is not installed."""

import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, os.pardir, "data", "sample-ka.txt")
CONFIG = os.environ.get("ZELVORIN_TEST_CONFIG")

try:
    import dask  # noqa: F401
    from dask.distributed import Client, LocalCluster
except ImportError:
    Client = None


@unittest.skipIf(Client is None, "Dask (python3-dask, python3-distributed) is not installed")
class DaskExampleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The worker processes import the example and the module as this one does.
        sys.path.insert(0, HERE)
        paths = [HERE] + os.environ.get("PYTHONPATH", "").split(os.pathsep)
        os.environ["PYTHONPATH"] = os.pathsep.join(p for p in paths if p)
        cls.home = tempfile.mkdtemp()
        os.environ["XDG_DATA_HOME"] = cls.home
        cls.corpus = tempfile.mkdtemp()
        with open(SAMPLE, encoding="utf-8") as f:
            text = f.read()
        # A collection of several files, each of several partitions.
        cls.files = []
        for n in range(4):
            path = os.path.join(cls.corpus, "part%d.txt" % n)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text * 20)
            cls.files.append(path)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.corpus)
        shutil.rmtree(cls.home)

    def test_two_workers_annotate_as_one_process(self):
        import dask_annotate

        expected = []
        for path in self.files:
            with open(path, encoding="utf-8") as f:
                expected += dask_annotate.annotate_lines(f, CONFIG)
        out = os.path.join(self.corpus, "out")
        with LocalCluster(n_workers=2, threads_per_worker=2, processes=True,
                          dashboard_address=None) as cluster, Client(cluster) as client:
            self.assertEqual(len(client.scheduler_info()["workers"]), 2)
            records = dask_annotate.annotate_collection(self.files, client, CONFIG,
                                                        blocksize=2000)
            dask_annotate.annotate_collection(self.files, client, CONFIG, out, blocksize=2000)
        self.assertEqual(records, expected)
        misspelt = [r for r in records if not r["correct"]]
        self.assertEqual({r["word"] for r in misspelt}, {"ლამზი", "კომპიუტრი"})
        self.assertEqual(misspelt[0]["suggestions"][0], "ლამაზი")
        written = []
        for name in sorted(os.listdir(out), key=lambda n: int(n.split(".")[0])):
            with open(os.path.join(out, name), encoding="utf-8") as f:
                written += [json.loads(line) for line in f]
        self.assertEqual(written, expected)


if __name__ == "__main__":
    unittest.main()
