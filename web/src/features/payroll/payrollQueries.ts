import { queryOptions } from '@tanstack/react-query'
import { readReply } from '../../platform/api/readReply.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { EnrolmentService } from './enrolment/enrolmentService.ts'
import { appliedQuery, type AppliedFilter } from './inputs/adjustmentRules.ts'
import { LoanService } from './loans/loanService.ts'
import { MasterService, PayrollBanks, PensionManagers, type MasterKind } from './masters/payrollMasters.ts'
import { attendanceGroupKeys, payrollBankKeys, payrollInputKeys, payrollRunKeys, payrollStaffKeys, payrollTaxKeys, pensionManagerKeys, staffLoanKeys } from './queryKeys.ts'
import { RunService } from './runs/runService.ts'
import { TaxConfigurationReader, type TaxConfiguration } from './tax/taxConfiguration.ts'

const KeysOf = { banks: payrollBankKeys, 'pension-managers': pensionManagerKeys } as const

// An envelope whose `data` is empty arrives whole: the service holds no document yet.
const holdsNothing = (reply: unknown): boolean =>
  reply === null || reply === undefined || reply === '' || (typeof reply === 'object' && 'success' in reply && ((reply as { data?: unknown }).data ?? null) === null)

const UnavailableText = 'Payroll tax configuration is unavailable.'

async function loadTaxConfiguration(): Promise<TaxConfiguration | null> {
  const reply = await SettingsService.getPayrollTaxConfiguration()
  if (holdsNothing(reply)) return null
  try {
    return readReply(TaxConfigurationReader, reply, 'Payroll tax configuration')
  } catch {
    throw new Error(UnavailableText)
  }
}

// The query options of the payroll's reads.
export const PayrollQueries = {
  staff: () => queryOptions({ queryKey: payrollStaffKeys.lists(), queryFn: EnrolmentService.staff }),
  candidates: () => queryOptions({ queryKey: payrollStaffKeys.list('candidates'), queryFn: EnrolmentService.candidates }),
  premiums: () => queryOptions({ queryKey: payrollStaffKeys.list('premiums'), queryFn: EnrolmentService.premiums }),
  attendanceGroups: () => queryOptions({ queryKey: attendanceGroupKeys.lists(), queryFn: EnrolmentService.groups }),
  masters: (kind: MasterKind) => queryOptions({ queryKey: KeysOf[kind.key].lists(), queryFn: () => MasterService.list(kind) }),
  banks: () => PayrollQueries.masters(PayrollBanks),
  pensionManagers: () => PayrollQueries.masters(PensionManagers),
  loans: () => queryOptions({ queryKey: staffLoanKeys.lists(), queryFn: LoanService.loans }),
  // One kind of input (its mode's kind and list), pending, applied or all.
  inputs: <Row,>(mode: { kind: string; list: (applied: boolean | undefined) => Promise<Row[]> }, filter: AppliedFilter) =>
    queryOptions({ queryKey: payrollInputKeys.list({ kind: mode.kind, filter }), queryFn: () => mode.list(appliedQuery(filter)) }),
  runs: () => queryOptions({ queryKey: payrollRunKeys.lists(), queryFn: RunService.runs }),
  run: (payrollId: number) => queryOptions({ queryKey: payrollRunKeys.detail(payrollId), queryFn: () => RunService.run(payrollId) }),
  taxConfiguration: () => queryOptions({ queryKey: payrollTaxKeys.all, queryFn: loadTaxConfiguration }),
}
