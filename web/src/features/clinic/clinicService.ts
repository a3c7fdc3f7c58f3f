import { ApiClient } from '../../platform/api/apiClient.ts'
import { declaredWrite } from '../../platform/api/endpoint.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { replyOf } from '../../shared/serviceCalls/replies.ts'
import { Appointment, BillingStore, CatalogueItem, ClinicalCatalogueEntry, ClinicalItemRecord, ClinicalNote, Doctor, Encounter, listOf, Patient, PendingCharge, Vitals, WorklistEntry } from './clinicReaders.ts'
import { inScope, type ClinicScope } from './clinicScope.ts'
import { receiptOf, type BillRequest } from './consultations/billRequest.ts'

// The clinic calls of the business service, under /medical/clinic, each bound
// to the scope its view was opened in.

const Label = 'Clinic'
const PageSize = 50

const options = (signal?: AbortSignal) => ({ ...signedIn(), reply: 'json' as const, label: Label, signal })

// The query of a list: its page and the filters that hold something.
export function listQuery(skip: number, filters: Record<string, string | number | null | undefined>, take = PageSize): string {
  const query = new URLSearchParams()
  for (const [name, value] of Object.entries(filters)) if (value !== null && value !== undefined && value !== '') query.set(name, String(value))
  query.set('skip', String(skip))
  query.set('take', String(take))
  return query.toString()
}

const get = (scope: ClinicScope, path: string, signal?: AbortSignal) => inScope(scope, () => ApiClient.get(`/medical/clinic/${path}`, options(signal)), (reply) => reply.data)

const post = (scope: ClinicScope, path: string, body: unknown, signal?: AbortSignal) =>
  inScope(scope, () => ApiClient.post(`/medical/clinic/${path}`, body, options(signal)), (reply) => replyOf(reply.data))

// The writes as the page makes them, for `useWrite`: a bill is known by its
// request id, a new encounter by none (the patient's encounters show it); the
// records of an encounter move no money, its bill does.
export const ClinicWrites = {
  bill: declaredWrite('POST', 'Bill Encounter', { key: 'requestId' }),
  encounter: declaredWrite('POST', 'Start Encounter', { readBack: Label }),
  record: declaredWrite('POST', Label, 'plain'),
} as const

export const EncounterNotConfirmedText = 'Encounter update was not confirmed. Refresh consultations before retrying.'

// An update counts only when the service answers with the encounter it was asked about.
function sameEncounter(reply: unknown, encounterId: number): Encounter {
  const read = Encounter.safeParse(reply)
  if (!read.success || read.data.id !== encounterId) throw new Error(EncounterNotConfirmedText)
  return read.data
}

export interface Page {
  skip: number
}

export interface NoteBody {
  typeId: number
  date: string
  description: string
  items: string[]
}

export interface ClinicalItemsBody {
  typeId: number
  date: string
  description: string
  items: { id: number; type: number; description: string; remarks: string; quantity: number }[]
}

export interface EncounterBody {
  patientId: number
  consultationType: number
  startDate: string
  description: string
}

export const ClinicService = {
  searchPatients: async (scope: ClinicScope, filter: { search: string } & Page, signal?: AbortSignal) =>
    listOf(Patient, await get(scope, `patients?${listQuery(filter.skip, { search: filter.search })}`, signal), 'patients'),
  getAppointments: async (scope: ClinicScope, filter: { from: string; to: string; patientId?: number | null } & Page, signal?: AbortSignal) =>
    listOf(Appointment, await get(scope, `appointments?${listQuery(filter.skip, { from: filter.from, to: filter.to, patientId: filter.patientId })}`, signal), 'appointments'),
  createAppointment: (scope: ClinicScope, body: { patientId: number; consultationType: number; date: string; description: string }) => post(scope, 'appointments', body),

  getWorklist: async (scope: ClinicScope, filter: { day: string; closed: '' | 'true' | 'false' } & Page, signal?: AbortSignal) =>
    listOf(WorklistEntry, await get(scope, `encounters?${listQuery(filter.skip, { day: filter.day, closed: filter.closed })}`, signal), 'encounters'),
  getEncounters: async (scope: ClinicScope, patientId: number, filter: { closed: '' | 'true' | 'false' } & Page, signal?: AbortSignal) =>
    listOf(Encounter, await get(scope, `patients/${String(patientId)}/encounters?${listQuery(filter.skip, { closed: filter.closed })}`, signal), 'encounters'),

  createEncounter: async (scope: ClinicScope, body: EncounterBody, signal?: AbortSignal) => {
    const reply = await post(scope, 'encounters', body, signal)
    const read = Encounter.safeParse(reply)
    return read.success ? read.data : null
  },

  getVitals: async (scope: ClinicScope, encounterId: number, page: Page, signal?: AbortSignal) =>
    listOf(Vitals, await get(scope, `encounters/${String(encounterId)}/vitals?${listQuery(page.skip, {})}`, signal), 'vitals'),
  recordVitals: (scope: ClinicScope, encounterId: number, body: { date: string; values: Record<string, string> }) => post(scope, `encounters/${String(encounterId)}/vitals`, body),
  getNotes: async (scope: ClinicScope, patientId: number, consultationId: number | null, page: Page, signal?: AbortSignal) =>
    listOf(ClinicalNote, await get(scope, `patients/${String(patientId)}/notes?${listQuery(page.skip, { consultationId })}`, signal), 'notes'),
  addNote: (scope: ClinicScope, encounterId: number, body: NoteBody) => post(scope, `encounters/${String(encounterId)}/notes`, body),
  addPatientNote: (scope: ClinicScope, patientId: number, body: NoteBody) => post(scope, `patients/${String(patientId)}/notes`, body),
  getClinicalItems: async (scope: ClinicScope, patientId: number, consultationId: number | null, page: Page, signal?: AbortSignal) =>
    listOf(ClinicalItemRecord, await get(scope, `patients/${String(patientId)}/clinical-items?${listQuery(page.skip, { consultationId })}`, signal), 'clinical items'),
  searchClinicalCatalogue: async (scope: ClinicScope, filter: { type: number; search: string }, signal?: AbortSignal) =>
    listOf(ClinicalCatalogueEntry, await get(scope, `clinical-catalogue?${listQuery(0, filter)}`, signal), 'clinical catalogue'),
  // Inside an encounter the record is linked to it; from patient records it is patient-wide.
  addClinicalItems: (scope: ClinicScope, patientId: number, consultationId: number | null, body: ClinicalItemsBody) =>
    post(scope, `patients/${String(patientId)}/clinical-items${consultationId === null ? '' : `?consultationId=${String(consultationId)}`}`, body),
  getItems: async (scope: ClinicScope, encounterId: number, page: Page, signal?: AbortSignal) =>
    listOf(PendingCharge, await get(scope, `encounters/${String(encounterId)}/items?${listQuery(page.skip, {})}`, signal), 'pending items'),
  searchItems: async (scope: ClinicScope, encounterId: number, filter: { storeId: number; search: string }, signal?: AbortSignal) =>
    listOf(CatalogueItem, await get(scope, `encounters/${String(encounterId)}/catalogue?${listQuery(0, filter)}`, signal), 'charge catalogue'),
  saveItem: (scope: ClinicScope, encounterId: number, charge: { id?: number; itemId: number; typeId: number; quantity: number; price: number }) => {
    const { id: chargeId, ...body } = charge
    const path = `encounters/${String(encounterId)}/items`
    return chargeId === undefined
      ? post(scope, path, body)
      : inScope(scope, () => ApiClient.put(`/medical/clinic/${path}/${String(chargeId)}`, body, options()), (reply) => replyOf(reply.data))
  },
  removeItem: (scope: ClinicScope, encounterId: number, chargeId: number) =>
    inScope(scope, () => ApiClient.delete(`/medical/clinic/encounters/${String(encounterId)}/items/${String(chargeId)}`, options()), (reply) => replyOf(reply.data)),
  searchDoctors: async (scope: ClinicScope, search: string, signal?: AbortSignal) => listOf(Doctor, await get(scope, `doctors?${listQuery(0, { search })}`, signal), 'doctors'),
  assignDoctor: (scope: ClinicScope, encounterId: number, doctorId: number) =>
    inScope(scope, () => ApiClient.put(`/medical/clinic/encounters/${String(encounterId)}/doctor`, { doctorId }, options()), (reply) => sameEncounter(replyOf(reply.data), encounterId)),
  closeEncounter: async (scope: ClinicScope, encounterId: number) => sameEncounter(await post(scope, `encounters/${String(encounterId)}/close`, {}), encounterId),
  getBillingStores: async (scope: ClinicScope, signal?: AbortSignal) => listOf(BillingStore, await get(scope, `billing/stores?${listQuery(0, {})}`, signal), 'billing stores'),
  billEncounter: async (scope: ClinicScope, encounterId: number, request: BillRequest, signal?: AbortSignal) => receiptOf(await post(scope, `encounters/${String(encounterId)}/bill`, request, signal)),
}
