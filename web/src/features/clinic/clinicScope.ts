import { getRequestTenant } from '../../platform/api/requestIdentity.ts'

// Every clinic view is bound to the business and outlet it was opened in: a
// request remembers that scope and fails, rather than show or send anything,
// once the page has moved to another business or outlet.

export interface ClinicScope {
  businessId: string
  outletId: string
}

export const ScopeChangedText = 'The business or outlet changed. Reopen clinic workflows in the selected outlet.'

// What a view shows instead of its data once the scope moved.
export const ScopeMessages = {
  patientSearch: 'Reopen patient search in the selected outlet.',
  workflows: 'Reopen clinical workflows in the selected outlet.',
  clinicalRecords: 'Reopen clinical records in the selected outlet.',
  patientRecords: 'Reopen patient records in the selected outlet.',
  billing: 'Reopen consultations in the selected outlet before billing.',
  charges: 'Reopen consultations before selecting items.',
  encounter: 'Reopen consultations before managing this encounter.',
} as const

export type ScopeView = keyof typeof ScopeMessages

export const scopeMessageOf = (view: ScopeView): string => `The business or outlet changed. ${ScopeMessages[view]}`

export const currentScope = (): ClinicScope => getRequestTenant()

export const sameScope = (first: ClinicScope, second: ClinicScope): boolean => first.businessId === second.businessId && first.outletId === second.outletId

export class ScopeChanged extends Error {
  override readonly name = 'ScopeChanged'

  constructor() {
    super(ScopeChangedText)
  }
}

// The call runs only in the scope it was opened in, and its answer counts
// only while the page is still there: checked before the send, after the
// reply and after reading it.
export async function inScope<Reply, Value>(opened: ClinicScope, send: () => Promise<Reply>, read: (reply: Reply) => Value): Promise<Value> {
  const check = () => {
    if (!sameScope(opened, currentScope())) throw new ScopeChanged()
  }
  check()
  const reply = await send()
  check()
  const value = read(reply)
  check()
  return value
}
