import { ApiError } from '../../../platform/api/apiError.ts'
import { isUnconfirmed } from '../../../shared/attemptKeys/index.ts'
import { RunService, type RunOptions } from './runService.ts'

const runIds = async (): Promise<(number | null)[] | null> => (await RunService.runs().catch(() => null))?.map((run) => run.payrollId) ?? null

// A generation that got no answer, or was refused as a pending run of the
// month exists, may have made that run itself: the runs are read back, and a
// pending run of the month that was not there before is the one it made.
export async function generatedOnce(options: RunOptions, replace: boolean): Promise<number> {
  const before = await runIds()
  try {
    return await RunService.generate(options, replace)
  } catch (error) {
    const mayHaveLanded = isUnconfirmed(error) || (error instanceof ApiError && error.status === 409)
    const runs = mayHaveLanded && before !== null ? await RunService.runs().catch(() => []) : []
    const made = runs.find((run) => run.payrollId !== null && !before?.includes(run.payrollId) && run.status === 0 && run.valueDate.slice(0, 10) === options.valueDate)
    if (made?.payrollId == null) throw error
    return made.payrollId
  }
}
