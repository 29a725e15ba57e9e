/*
 * Bakes the jobs that need it in two waves over a pool of threads. Jobs whose assets are current
 * drop out first. The pieces of the assembled jobs that remain join the plain jobs in the first
 * wave; the assembled jobs follow in the second and get their pieces back through the cache. Each
 * wave is joined before run goes on, so run itself can read the failed keys without a lock.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "bake/AssetFolder.h"
#include "bake/Cache.h"

namespace bake {
namespace {

using Queue = std::vector<const Job*>;

// Each worker takes the next index until the queue runs out, so jobs start in order but may end in
// any. The vector of jthreads goes before the counter and joins them as it does, so no work
// outlives the call. With 0 threads nothing would run.
void inParallel(const Queue& queue, unsigned threads, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::min<std::size_t>(threads, queue.size()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < queue.size(); i = next++) work(*queue[i]);
        });
    }
}

class Oven {
public:
    explicit Oven(const OvenSettings& settings)
        : assets_(settings.assets), cache_(settings.cache), threads_(settings.threads) {}

    Report run(const Jobs& jobs) {
        Queue plain, assembled;
        for (const Job* job : claimOutputs(jobs)) {
            if (!assets_.isCurrent(*job)) (job->assemble ? assembled : plain).push_back(job);
        }
        saveLedger();

        std::ranges::copy(piecesOf(assembled), std::back_inserter(plain));
        inParallel(plain, threads_, [this](const Job& job) { bake(job); });
        // A failed piece is already reported under its own source, so the files that need it are
        // dropped silently and keep their earlier bytes.
        std::erase_if(assembled, [this](const Job* job) { return lacksAPiece(*job); });
        inParallel(assembled, threads_, [this](const Job& job) { bake(job); });

        saveLedger();
        return report_;
    }

private:
    // Gives each output to one job, and removes the outputs that no job makes any more.
    Queue claimOutputs(const Jobs& jobs) {
        Queue owners;
        std::set<std::string> outputs;
        for (const Job& job : jobs) {
            if (job.output.empty() || outputs.insert(job.output).second) {
                owners.push_back(&job);
                continue;
            }
            const Job& first = *std::ranges::find(jobs, job.output, &Job::output);
            fail(job, {job.output + " is already made from " + first.source});
        }
        // A job that is going to fail has still claimed its name, so its earlier asset is not
        // removed.
        report_.removed = assets_.keepOnly(outputs);
        return owners;
    }

    static Queue piecesOf(const Queue& assembled) {
        Queue pieces;
        std::set<std::string> keys;
        for (const Job* job : assembled) {
            for (const Job& piece : job->pieces) {
                // The texture and the frame list of an atlas have the same pieces, and one making
                // is enough for each key.
                if (keys.insert(piece.key).second) pieces.push_back(&piece);
            }
        }
        return pieces;
    }

    bool lacksAPiece(const Job& job) const {
        return std::ranges::any_of(job.pieces,
                                   [&](const Job& piece) { return failedKeys_.contains(piece.key); });
    }

    Result<Bytes> obtain(const Job& job) const {
        const auto make = [&] { return job.assemble ? assemble(job) : job.make(); };
        return job.cached ? cache_.obtain(job.key, make) : make();
    }

    Result<Bytes> assemble(const Job& job) const {
        std::vector<Bytes> pieces;
        for (const Job& piece : job.pieces) {
            auto bytes = obtain(piece);
            if (!bytes) return bytes;
            pieces.push_back(std::move(*bytes));
        }
        return job.assemble(pieces);
    }

    void bake(const Job& job) {
        const auto bytes = obtain(job);
        if (!bytes) return fail(job, bytes.failure());
        // A piece has no file of its own: baking it leaves its bytes in the cache for assemble.
        if (job.output.empty()) return;
        if (const auto written = assets_.write(job, *bytes); !written) return fail(job, written.failure());
        // The mutex is not recursive and fail takes it too, so nothing below may call fail.
        const std::scoped_lock lock(reporting_);
        ++report_.written;
    }

    void fail(const Job& job, const Failure& failure) {
        const std::scoped_lock lock(reporting_);
        failedKeys_.insert(job.key);
        report_.problems.insert(job.source + ": " + failure.reason);
    }

    void saveLedger() {
        if (const auto saved = assets_.saveLedger(); !saved) report_.problems.insert(saved.failure().reason);
    }

    AssetFolder assets_;
    Cache cache_;
    unsigned threads_;
    Report report_;
    std::set<std::string> failedKeys_;
    std::mutex reporting_;
};

}  // namespace

Report runJobs(const Jobs& jobs, const OvenSettings& settings) {
    return Oven(settings).run(jobs);
}

}  // namespace bake
