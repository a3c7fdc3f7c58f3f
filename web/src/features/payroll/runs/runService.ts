import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { humanResourcesRead as read, humanResourcesWrite as write } from '../../../shared/humanResources/humanResourcesService.ts'
import { GeneratedIdReader, PayrollRunListReader, PayrollRunReader } from './runReaders.ts'
import type { RunPayment } from './runRules.ts'

export interface RunOptions {
  valueDate: string
  calculateTax: boolean
  calculatePension: boolean
  calculateAttendance: boolean
}

const runPath = (rest = '') => (payrollId: number): string => `payroll/runs/${String(payrollId)}${rest}`

const runs = read('payroll/runs', PayrollRunListReader)
const run = read(runPath(), PayrollRunReader)
const preview = write('POST', 'payroll/runs/preview', PayrollRunReader)
const generate = write('POST', (replacePending: boolean) => `payroll/runs/generate?replacePending=${String(replacePending)}`, GeneratedIdReader)
const ignoreItem = write('POST', (itemId: number) => `payroll/wage-items/${String(itemId)}/ignore`, Acknowledged)
const approve = write('POST', runPath('/approve'), Acknowledged)
const complete = write('POST', runPath('/complete'), Acknowledged)

// The writes as their endpoints declare them, for `useWrite`.
export const RunWrites = { approve, ignoreItem, complete } as const

export const RunService = {
  runs: () => runs(),
  run: (payrollId: number) => run({ params: payrollId }),
  preview: (options: RunOptions) => preview({ body: options }),
  generate: (options: RunOptions, replacePending: boolean) => generate({ params: replacePending, body: options }),
  // Sent only through the write road, which adds its key to the body.
  ignoreItem: (itemId: number, body: object, signal: AbortSignal) => ignoreItem({ params: itemId, body, signal }),
  approve: (payrollId: number, body: object, signal: AbortSignal) => approve({ params: payrollId, body, signal }),
  complete: (payrollId: number, body: { payments: RunPayment[] }, signal: AbortSignal) => complete({ params: payrollId, body, signal }),
} as const
