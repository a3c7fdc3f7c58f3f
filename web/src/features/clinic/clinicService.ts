import type { z } from 'zod'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { listReply, repliedAs, scoped } from './clinicCalls.ts'
import { Appointment, BillingStore, CatalogueItem, ClinicalCatalogueEntry, ClinicalItemRecord, ClinicalNote, Doctor, Encounter, Patient, PendingCharge, Vitals, WorklistEntry } from './clinicReaders.ts'
import type { ClinicScope } from './clinicScope.ts'
import { BillNotConfirmed, NoReceiptText, ReceiptReply, type BillRequest } from './consultations/billRequest.ts'

// The clinic calls of the business service, under /medical/clinic, each bound
// to the scope its view was opened in.

const Label = 'Clinic'
const PageSize = 50


// The query of a list: its page and the filters that hold something.
export function listQuery(skip: number, filters: Record<string, string | number | null | undefined>, take = PageSize): string {
  const query = new URLSearchParams()
  for (const [name, value] of Object.entries(filters)) if (value !== null && value !== undefined && value !== '') query.set(name, String(value))
  query.set('skip', String(skip))
  query.set('take', String(take))
  return query.toString()
}

export const EncounterNotConfirmedText = 'Encounter update was not confirmed. Refresh consultations before retrying.'

// An update counts only when the service answers with the encounter it was asked about.
function sameEncounter(reply: Encounter | null, encounterId: number): Encounter {
  if (reply === null || reply.id !== encounterId) throw new Error(EncounterNotConfirmedText)
  return reply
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

const at = (path: string): string => `/medical/clinic/${path}`
const encounterAt = (encounterId: number, path: string): string => at(`encounters/${String(encounterId)}/${path}`)
const patientAt = (patientId: number, path: string): string => at(`patients/${String(patientId)}/${path}`)
const list = <Row extends z.ZodType, Params>(path: (params: Params) => string, row: Row) => endpoint({ method: 'GET', path, reply: listReply(row), label: Label, read: 'json' })
// A write the page reads nothing of but its success.
const acknowledged = <Params>(method: 'POST' | 'PUT' | 'DELETE', path: (params: Params) => string) => endpoint({ method, safety: 'plain', path, reply: Acknowledged, label: Label, read: 'json' })
// An encounter's update answers the encounter; anything else reads as none.
const EncounterReply = repliedAs(Encounter.nullable().catch(null))

interface Of<Id = number> {
  id: Id
  query: string
}

const searchPatients = list((query: string) => at(`patients?${query}`), Patient)
const getAppointments = list((query: string) => at(`appointments?${query}`), Appointment)
const createAppointment = acknowledged('POST', () => at('appointments'))
const getWorklist = list((query: string) => at(`encounters?${query}`), WorklistEntry)
const getEncounters = list(({ id, query }: Of) => patientAt(id, `encounters?${query}`), Encounter)
// A new encounter carries no key the service knows; the patient's encounters show whether it landed.
const createEncounter = endpoint({ method: 'POST', safety: { readBack: Label }, path: at('encounters'), reply: EncounterReply, label: Label, read: 'json' })
const getVitals = list(({ id, query }: Of) => encounterAt(id, `vitals?${query}`), Vitals)
const recordVitals = acknowledged('POST', (encounterId: number) => encounterAt(encounterId, 'vitals'))
const getNotes = list(({ id, query }: Of) => patientAt(id, `notes?${query}`), ClinicalNote)
const addNote = acknowledged('POST', (encounterId: number) => encounterAt(encounterId, 'notes'))
const addPatientNote = acknowledged('POST', (patientId: number) => patientAt(patientId, 'notes'))
const getClinicalItems = list(({ id, query }: Of) => patientAt(id, `clinical-items?${query}`), ClinicalItemRecord)
const searchClinicalCatalogue = list((query: string) => at(`clinical-catalogue?${query}`), ClinicalCatalogueEntry)
const addClinicalItems = acknowledged('POST', ({ id, query }: Of) => patientAt(id, `clinical-items${query}`))
const getItems = list(({ id, query }: Of) => encounterAt(id, `items?${query}`), PendingCharge)
const searchItems = list(({ id, query }: Of) => encounterAt(id, `catalogue?${query}`), CatalogueItem)
const addItem = acknowledged('POST', (encounterId: number) => encounterAt(encounterId, 'items'))
const changeItem = acknowledged('PUT', ({ id, chargeId }: { id: number; chargeId: number }) => encounterAt(id, `items/${String(chargeId)}`))
const removeItem = acknowledged('DELETE', ({ id, chargeId }: { id: number; chargeId: number }) => encounterAt(id, `items/${String(chargeId)}`))
const searchDoctors = list((query: string) => at(`doctors?${query}`), Doctor)
const assignDoctor = endpoint({ method: 'PUT', safety: 'plain', path: (encounterId: number) => encounterAt(encounterId, 'doctor'), reply: EncounterReply, label: Label, read: 'json' })
const closeEncounter = endpoint({ method: 'POST', safety: 'plain', path: (encounterId: number) => encounterAt(encounterId, 'close'), reply: EncounterReply, label: Label, read: 'json' })
const getBillingStores = list((query: string) => at(`billing/stores?${query}`), BillingStore)
// The service knows a bill again by its `requestId`.
const billEncounter = endpoint({ method: 'POST', safety: { key: 'requestId' }, path: (encounterId: number) => encounterAt(encounterId, 'bill'), reply: ReceiptReply, label: Label, read: 'json' })

// The writes as the page makes them, for `useWrite`: a bill is known by its
// request id, a new encounter by none; the records of an encounter move no
// money, its bill does.
export const ClinicWrites = { bill: billEncounter, encounter: createEncounter, record: recordVitals } as const

export const ClinicService = {
  searchPatients: (scope: ClinicScope, filter: { search: string } & Page, signal?: AbortSignal) =>
    scoped(scope, () => searchPatients({ params: listQuery(filter.skip, { search: filter.search }), signal }), 'Unable to read patients.'),
  getAppointments: (scope: ClinicScope, filter: { from: string; to: string; patientId?: number | null } & Page, signal?: AbortSignal) =>
    scoped(scope, () => getAppointments({ params: listQuery(filter.skip, { from: filter.from, to: filter.to, patientId: filter.patientId }), signal }), 'Unable to read appointments.'),
  createAppointment: (scope: ClinicScope, body: { patientId: number; consultationType: number; date: string; description: string }) => scoped(scope, () => createAppointment({ params: undefined, body })),

  getWorklist: (scope: ClinicScope, filter: { day: string; closed: '' | 'true' | 'false' } & Page, signal?: AbortSignal) =>
    scoped(scope, () => getWorklist({ params: listQuery(filter.skip, { day: filter.day, closed: filter.closed }), signal }), 'Unable to read encounters.'),
  getEncounters: (scope: ClinicScope, patientId: number, filter: { closed: '' | 'true' | 'false' } & Page, signal?: AbortSignal) =>
    scoped(scope, () => getEncounters({ params: { id: patientId, query: listQuery(filter.skip, { closed: filter.closed }) }, signal }), 'Unable to read encounters.'),
  createEncounter: (scope: ClinicScope, body: EncounterBody, signal?: AbortSignal) => scoped(scope, () => createEncounter({ body, signal })),

  getVitals: (scope: ClinicScope, encounterId: number, page: Page, signal?: AbortSignal) =>
    scoped(scope, () => getVitals({ params: { id: encounterId, query: listQuery(page.skip, {}) }, signal }), 'Unable to read vitals.'),
  recordVitals: (scope: ClinicScope, encounterId: number, body: { date: string; values: Record<string, string> }) => scoped(scope, () => recordVitals({ params: encounterId, body })),
  getNotes: (scope: ClinicScope, patientId: number, consultationId: number | null, page: Page, signal?: AbortSignal) =>
    scoped(scope, () => getNotes({ params: { id: patientId, query: listQuery(page.skip, { consultationId }) }, signal }), 'Unable to read notes.'),
  addNote: (scope: ClinicScope, encounterId: number, body: NoteBody) => scoped(scope, () => addNote({ params: encounterId, body })),
  addPatientNote: (scope: ClinicScope, patientId: number, body: NoteBody) => scoped(scope, () => addPatientNote({ params: patientId, body })),
  getClinicalItems: (scope: ClinicScope, patientId: number, consultationId: number | null, page: Page, signal?: AbortSignal) =>
    scoped(scope, () => getClinicalItems({ params: { id: patientId, query: listQuery(page.skip, { consultationId }) }, signal }), 'Unable to read clinical items.'),
  searchClinicalCatalogue: (scope: ClinicScope, filter: { type: number; search: string }, signal?: AbortSignal) =>
    scoped(scope, () => searchClinicalCatalogue({ params: listQuery(0, filter), signal }), 'Unable to read clinical catalogue.'),
  // Inside an encounter the record is linked to it; from patient records it is patient-wide.
  addClinicalItems: (scope: ClinicScope, patientId: number, consultationId: number | null, body: ClinicalItemsBody) =>
    scoped(scope, () => addClinicalItems({ params: { id: patientId, query: consultationId === null ? '' : `?consultationId=${String(consultationId)}` }, body })),
  getItems: (scope: ClinicScope, encounterId: number, page: Page, signal?: AbortSignal) =>
    scoped(scope, () => getItems({ params: { id: encounterId, query: listQuery(page.skip, {}) }, signal }), 'Unable to read pending items.'),
  searchItems: (scope: ClinicScope, encounterId: number, filter: { storeId: number; search: string }, signal?: AbortSignal) =>
    scoped(scope, () => searchItems({ params: { id: encounterId, query: listQuery(0, filter) }, signal }), 'Unable to read charge catalogue.'),
  saveItem: (scope: ClinicScope, encounterId: number, charge: { id?: number; itemId: number; typeId: number; quantity: number; price: number }) => {
    const { id: chargeId, ...body } = charge
    return scoped(scope, () => (chargeId === undefined ? addItem({ params: encounterId, body }) : changeItem({ params: { id: encounterId, chargeId }, body })))
  },
  removeItem: (scope: ClinicScope, encounterId: number, chargeId: number) => scoped(scope, () => removeItem({ params: { id: encounterId, chargeId } })),
  searchDoctors: (scope: ClinicScope, search: string, signal?: AbortSignal) => scoped(scope, () => searchDoctors({ params: listQuery(0, { search }), signal }), 'Unable to read doctors.'),
  assignDoctor: async (scope: ClinicScope, encounterId: number, doctorId: number) => sameEncounter(await scoped(scope, () => assignDoctor({ params: encounterId, body: { doctorId } })), encounterId),
  closeEncounter: async (scope: ClinicScope, encounterId: number) => sameEncounter(await scoped(scope, () => closeEncounter({ params: encounterId, body: {} })), encounterId),
  getBillingStores: (scope: ClinicScope, signal?: AbortSignal) => scoped(scope, () => getBillingStores({ params: listQuery(0, {}), signal }), 'Unable to read billing stores.'),
  billEncounter: async (scope: ClinicScope, encounterId: number, request: BillRequest, signal?: AbortSignal) => {
    const receipt = await scoped(scope, () => billEncounter({ params: encounterId, body: request, signal }))
    if (receipt === null) throw new BillNotConfirmed(NoReceiptText)
    return receipt
  },
}
