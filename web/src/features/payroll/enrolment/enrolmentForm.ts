import type { EnrolmentBody, PayrollStaff } from './enrolmentService.ts'
import { payComponentDrafts, payComponentsOf, PayComponentText, type PayComponentDraft } from './payComponents.ts'

export const AccountLimit = 20

export interface EnrolmentForm {
  staffId: string
  bankId: string
  accountNo: string
  attendanceGroupId: string
  pensionManagerId: string
  pensionAccountNo: string
  pensionExempt: boolean
  premiums: PayComponentDraft[]
}

export type EnrolmentProblems = Partial<Record<keyof EnrolmentForm, string>>

// What a form starts from: a member as enrolled, or a save held unanswered.
type Enrolment = Pick<PayrollStaff, 'staffId' | 'bankId' | 'accountNo' | 'attendanceGroupId' | 'pensionManagerId' | 'pensionAccountNo' | 'pensionExempt'> & { premiums: readonly unknown[] }

// `premiumIds` are the pay components the service offers.
export const enrolmentForm = (member: Enrolment | null, premiumIds: readonly number[] = []): EnrolmentForm => ({
  staffId: member ? String(member.staffId) : '',
  bankId: member?.bankId ? String(member.bankId) : '',
  accountNo: member?.accountNo ?? '',
  attendanceGroupId: member?.attendanceGroupId ? String(member.attendanceGroupId) : '',
  pensionManagerId: member?.pensionManagerId ? String(member.pensionManagerId) : '',
  pensionAccountNo: member?.pensionAccountNo ?? '',
  pensionExempt: member?.pensionExempt ?? false,
  premiums: payComponentDrafts(premiumIds, member?.premiums ?? []),
})

// The body a form saves (an exempt member sends no pension manager or account), or what is wrong.
export function enrolmentBody(form: EnrolmentForm): { body: EnrolmentBody } | { problems: EnrolmentProblems } {
  const premiums = payComponentsOf(form.premiums)
  const accountNo = form.accountNo.trim()
  const pensionAccountNo = form.pensionExempt ? '' : form.pensionAccountNo.trim()
  const problems: EnrolmentProblems = {}
  if (form.staffId === '') problems.staffId = 'Choose a staff member.'
  if (form.bankId === '') problems.bankId = 'Choose a payroll bank.'
  if (accountNo === '') problems.accountNo = 'Enter the account number.'
  else if (accountNo.length > AccountLimit) problems.accountNo = `An account number has at most ${String(AccountLimit)} characters.`
  if (form.attendanceGroupId === '') problems.attendanceGroupId = 'Choose an attendance group.'
  if (premiums === null) problems.premiums = PayComponentText
  if (pensionAccountNo.length > AccountLimit) problems.pensionAccountNo = `A pension account has at most ${String(AccountLimit)} characters.`
  if (Object.keys(problems).length > 0 || premiums === null) return { problems }
  return {
    body: {
      staffId: Number(form.staffId),
      bankId: Number(form.bankId),
      accountNo,
      attendanceGroupId: Number(form.attendanceGroupId),
      pensionManagerId: form.pensionExempt || form.pensionManagerId === '' ? null : Number(form.pensionManagerId),
      pensionAccountNo,
      pensionExempt: form.pensionExempt,
      premiums,
    },
  }
}
