import { readReply } from '../../../platform/api/readReply.ts'
import { HumanResourcesService as HR } from '../../../shared/humanResources/humanResourcesService.ts'
import { GeneratedIdReader, PayrollRunListReader, PayrollRunReader } from './runReaders.ts'
import type { RunPayment } from './runRules.ts'

export interface RunOptions {
  valueDate: string
  calculateTax: boolean
  calculatePension: boolean
  calculateAttendance: boolean
}

const runPath = (payrollId: number, rest = ''): string => `payroll/runs/${String(payrollId)}${rest}`

export const RunService = {
  runs: async () => readReply(PayrollRunListReader, await HR.get('payroll/runs'), 'Get Payroll Runs'),
  run: async (payrollId: number) => readReply(PayrollRunReader, await HR.get(runPath(payrollId)), 'Get Payroll Run'),
  preview: async (options: RunOptions) => readReply(PayrollRunReader, await HR.post('payroll/runs/preview', options), 'Preview Payroll'),
  generate: async (options: RunOptions, replacePending: boolean) =>
    readReply(GeneratedIdReader, await HR.post(`payroll/runs/generate?replacePending=${String(replacePending)}`, options), 'Generate Payroll'),
  ignoreItem: (itemId: number) => HR.post(`payroll/wage-items/${String(itemId)}/ignore`),
  approve: (payrollId: number) => HR.post(runPath(payrollId, '/approve')),
  // Moves money: sent only through the keyed write, which adds its key.
  complete: (payrollId: number, body: { payments: RunPayment[] }, signal: AbortSignal) => HR.post(runPath(payrollId, '/complete'), body, undefined, signal),
} as const
