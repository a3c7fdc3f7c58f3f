import { envelope, problem, unlessDropped, type FakeAnswer, type FakeRoute } from '../../test/fakeRoute.ts'
import { laboratoryData, laboratoryRoutes, type LaboratoryData } from './laboratory/laboratoryFakeRoutes.ts'

// The clinic of the fake business service: its consultations, their pending
// charges, the billing stores and the bills it has posted (one per request id).

interface Charge {
  id: number
  itemId: number
  typeId: number
  quantity: number
  price: number
}

interface Bill {
  requestId: string
  encounterId: number
  journalId: number
  receiptNo: string
  body: Record<string, unknown>
}

export interface ClinicData {
  appointments: { id: number; patientId: number; date: string; consultationType: number; description: string }[]
  worklist: { encounter: Record<string, unknown> & { id: number; isClosed: boolean }; patientName: string }[]
  // The pending charges of each encounter, by its id.
  charges: Record<string, Charge[]>
  billingStores: { id: number; description: string }[]
  catalogue: { itemId: number; typeId: number; description: string; code: string; price: number; allowFractions: boolean }[]
  bills: Bill[]
  // Every request the clinic received, as "METHOD /path".
  received: string[]
  doctors: { id: number; name: string }[]
  vitals: { id: number; encounterId: number; date: string; values: Record<string, string> | null; enteredBy: string; unrecognizedData: boolean }[]
  notes: { id: number; patientId: number; consultationId: number | null; date: string; typeId: number; description: string; items: string[]; enteredBy: string }[]
  patients: { id: number; name: string; code: string; active: boolean }[]
  // Encounters started here, by the key their body carried: one per key.
  // Encounters started through the route, each as often as it came.
  encountersStarted: number
  clinicalItems: { id: number; patientId: number; consultationId: number | null; date: string; typeId: number; description: string; items: Record<string, unknown>[]; enteredBy: string; unrecognizedData: boolean }[]
  clinicalCatalogue: { id: number; type: number; description: string; code: string }[]
  // The next encounter update answers naming this encounter instead, and changes nothing.
  updateNamesEncounter: number | null
  // The next bill is answered with this status and changes nothing.
  refuseNextBill: number | null
  // The next bill is answered without a receipt (it is still posted).
  omitNextReceipt: boolean
  // Routes ("POST /medical/clinic/encounters/bill") whose next reply is lost after the change.
  dropReplies: string[]
  lab: LaboratoryData
}

const encounter = (id: number, code: string, patientId: number, isClosed: boolean) => ({
  id,
  code,
  patientId,
  description: 'Outpatient visit',
  consultationType: 0,
  startDate: '2026-12-16T09:15:00',
  endDate: isClosed ? '2026-12-16T10:00:00' : '',
  isClosed,
  doctorId: null,
  vitals: false,
})

export const clinicData = (): ClinicData => ({
  appointments: [{ id: 1, patientId: 9, date: '2026-12-16T11:30:00', consultationType: 2, description: 'Antenatal review' }],
  worklist: [
    { encounter: encounter(41, 'ENC-0041', 9, false), patientName: 'Ama Owusu' },
    { encounter: encounter(42, 'ENC-0042', 12, true), patientName: 'Kwame Mensah' },
  ],
  charges: {
    '41': [
      { id: 7, itemId: 501, typeId: 1, quantity: 1, price: 150 },
      { id: 5, itemId: 88, typeId: 0, quantity: 0.25, price: 40 },
      { id: 9, itemId: 502, typeId: 1, quantity: 2, price: 35.5 },
    ],
  },
  catalogue: [
    { itemId: 501, typeId: 1, description: 'Consultation fee', code: 'SV-CON', price: 150, allowFractions: true },
    { itemId: 88, typeId: 0, description: 'Paracetamol syrup', code: 'PR-PAR', price: 40, allowFractions: true },
  ],
  billingStores: [
    { id: 1, description: 'Main Store' },
    { id: 2, description: 'Clinic Pharmacy' },
  ],
  bills: [],
  doctors: [{ id: 31, name: 'Dr. Efua Asante' }],
  vitals: [{ id: 1, encounterId: 41, date: '2026-12-16T09:18:00', values: { temperature: '37.2 °C', pulseRate: '78 bpm', breathing: '16 /min', bloodPressure: '120/80 mmHg', weight: '64 kg' }, enteredBy: 'Nurse Adjoa', unrecognizedData: false }],
  notes: [{ id: 1, patientId: 9, consultationId: 41, date: '2026-12-16T09:20:00', typeId: 3, description: 'Headache for two days', items: ['Worse in the morning', 'No fever'], enteredBy: 'Nurse Adjoa' }],
  patients: [
    { id: 9, name: 'Ama Owusu', code: 'PT-0009', active: true },
    { id: 12, name: 'Kwame Mensah', code: 'PT-0012', active: true },
    { id: 15, name: 'Ama Boateng', code: 'PT-0015', active: false },
  ],
  encountersStarted: 0,
  clinicalItems: [
    {
      id: 1,
      patientId: 9,
      consultationId: 41,
      date: '2026-12-16T09:40:00',
      typeId: 13,
      description: 'Prescribed at the visit',
      items: [{ id: 88, type: 0, description: 'Paracetamol syrup', remarks: '10 ml three times a day', quantity: 1 }],
      enteredBy: 'Dr. Efua Asante',
      unrecognizedData: false,
    },
  ],
  clinicalCatalogue: [
    { id: 88, type: 0, description: 'Paracetamol syrup', code: 'PR-PAR' },
    { id: 61, type: 0, description: 'Amoxicillin 500 mg capsules', code: 'PR-AMX' },
    { id: 501, type: 1, description: 'Wound dressing', code: 'SV-DRS' },
  ],
  updateNamesEncounter: null,
  received: [],
  refuseNextBill: null,
  omitNextReceipt: false,
  dropReplies: [],
  lab: laboratoryData(),
})

const rows = (list: unknown[]): FakeAnswer => envelope(list)
// The page a list call asks for by `skip` and `take`.
const paged = (list: unknown[], query: URLSearchParams): FakeAnswer => {
  const skip = Number(query.get('skip') ?? 0)
  return rows(list.slice(skip, skip + Number(query.get('take') ?? 50)))
}

function bill(data: ClinicData, encounterId: string, body: Record<string, unknown>): FakeAnswer {
  const requestId = typeof body.requestId === 'string' ? body.requestId : ''
  const known = data.bills.find((entry) => entry.requestId === requestId)
  if (known) return envelope({ journalId: known.journalId, receiptNo: known.receiptNo })
  if (data.refuseNextBill !== null) {
    const status = data.refuseNextBill
    data.refuseNextBill = null
    return problem(status, 'The pending items changed. Refresh and select them again.')
  }
  const itemIds = Array.isArray(body.itemIds) ? body.itemIds.map(Number) : []
  const pending = data.charges[encounterId] ?? []
  if (requestId === '' || itemIds.length === 0 || itemIds.some((id) => !pending.some((charge) => charge.id === id))) return problem(400, 'The pending items changed. Refresh and select them again.')
  data.charges[encounterId] = pending.filter((charge) => !itemIds.includes(charge.id))
  const posted = { requestId, encounterId: Number(encounterId), journalId: 700 + data.bills.length + 1, receiptNo: `CL-${String(1001 + data.bills.length)}`, body }
  data.bills.push(posted)
  if (data.omitNextReceipt) {
    data.omitNextReceipt = false
    return envelope({ journalId: posted.journalId })
  }
  return envelope({ journalId: posted.journalId, receiptNo: posted.receiptNo })
}

// An encounter's update, answered with the encounter as it now is.
function updated(data: ClinicData, id: string, change: Record<string, unknown>): FakeAnswer {
  const entry = data.worklist.find((row) => String(row.encounter.id) === id)
  if (!entry) return problem(404, 'Encounter not found.')
  if (data.updateNamesEncounter !== null) {
    const other = data.updateNamesEncounter
    data.updateNamesEncounter = null
    return envelope({ ...entry.encounter, id: other })
  }
  if (entry.encounter.isClosed) return problem(409, 'This encounter is closed.')
  Object.assign(entry.encounter, change)
  return envelope(entry.encounter)
}

const noted = (data: ClinicData, route: string): void => {
  data.received.push(route)
}

const matches = (text: string, search: string | null) => text.toLowerCase().includes((search ?? '').toLowerCase())

// A new encounter; a body whose key was seen before gets the encounter it started.
function started(data: ClinicData, body: Record<string, unknown>): FakeAnswer {
  const patient = data.patients.find((entry) => entry.id === Number(body.patientId))
  if (!patient) return problem(404, 'Patient not found.')
  const id = 43 + data.encountersStarted
  const created = { ...encounter(id, `ENC-${String(id).padStart(4, '0')}`, patient.id, false), consultationType: Number(body.consultationType), startDate: String(body.startDate), description: String(body.description) }
  data.worklist.push({ encounter: created, patientName: patient.name })
  data.encountersStarted += 1
  return envelope(created)
}

function recordedItems(data: ClinicData, patientId: string, consultationId: string | null, body: Record<string, unknown>): FakeAnswer {
  const items = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []
  if (items.length === 0 || items.length > 100) return problem(400, 'A record holds 1 to 100 items.')
  const saved = { id: data.clinicalItems.length + 1, patientId: Number(patientId), consultationId: consultationId === null ? null : Number(consultationId), date: String(body.date), typeId: Number(body.typeId), description: typeof body.description === 'string' ? body.description : '', items, enteredBy: 'clinician', unrecognizedData: false }
  data.clinicalItems.push(saved)
  return envelope(saved)
}

const forConsultation = (consultationId: number | null, asked: string | null) => asked === null || String(consultationId) === asked

export const clinicRoutes: FakeRoute<ClinicData>[] = [
  {
    method: 'GET',
    path: '/medical/clinic/appointments',
    answer: (data, { query }) => {
      noted(data, 'GET /medical/clinic/appointments')
      const from = query.get('from') ?? ''
      const to = query.get('to') ?? '9999'
      const patientId = query.get('patientId')
      return rows(data.appointments.filter((entry) => entry.date >= from && entry.date < to && (patientId === null || String(entry.patientId) === patientId)))
    },
  },
  {
    method: 'POST',
    path: '/medical/clinic/appointments',
    answer: (data, { body }) => {
      noted(data, 'POST /medical/clinic/appointments')
      const appointment = { id: data.appointments.length + 1, patientId: Number(body.patientId), date: String(body.date), consultationType: Number(body.consultationType), description: String(body.description) }
      data.appointments.push(appointment)
      return unlessDropped(data.dropReplies, 'POST /medical/clinic/appointments', envelope(appointment))
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/encounters',
    answer: (data, { query }) => {
      noted(data, 'GET /medical/clinic/encounters')
      return paged(data.worklist, query)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/patients',
    answer: (data, { query }) => {
      noted(data, 'GET /medical/clinic/patients')
      return rows(data.patients.filter((patient) => matches(`${patient.name} ${patient.code}`, query.get('search'))))
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/patients/:id/encounters',
    answer: (data, { params, query }) => {
      noted(data, 'GET /medical/clinic/patients/encounters')
      const closed = query.get('closed')
      return rows(data.worklist.map((row) => row.encounter).filter((entry) => String(entry.patientId) === params.id && (closed === null || String(entry.isClosed) === closed)))
    },
  },
  {
    method: 'POST',
    path: '/medical/clinic/encounters',
    answer: (data, { body }) => {
      noted(data, 'POST /medical/clinic/encounters')
      return unlessDropped(data.dropReplies, 'POST /medical/clinic/encounters', started(data, body))
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/patients/:id/clinical-items',
    answer: (data, { params, query }) => {
      noted(data, 'GET /medical/clinic/patients/clinical-items')
      return paged(data.clinicalItems.filter((entry) => String(entry.patientId) === params.id && forConsultation(entry.consultationId, query.get('consultationId'))), query)
    },
  },
  {
    method: 'POST',
    path: '/medical/clinic/patients/:id/clinical-items',
    answer: (data, { params, query, body }) => {
      noted(data, 'POST /medical/clinic/patients/clinical-items')
      return recordedItems(data, params.id, query.get('consultationId'), body)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/clinical-catalogue',
    answer: (data, { query }) => rows(data.clinicalCatalogue.filter((entry) => String(entry.type) === query.get('type') && matches(`${entry.code} ${entry.description}`, query.get('search')))),
  },
  {
    method: 'POST',
    path: '/medical/clinic/patients/:id/notes',
    answer: (data, { params, body }) => {
      noted(data, 'POST /medical/clinic/patients/notes')
      const note = { id: data.notes.length + 1, patientId: Number(params.id), consultationId: null, date: String(body.date), typeId: Number(body.typeId), description: String(body.description), items: (body.items as string[] | undefined) ?? [], enteredBy: 'clinician' }
      data.notes.push(note)
      return envelope(note)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/encounters/:id/items',
    answer: (data, { params, query }) => {
      noted(data, 'GET /medical/clinic/encounters/items')
      return paged(data.charges[params.id] ?? [], query)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/encounters/:id/catalogue',
    answer: (data, { query }) => {
      noted(data, 'GET /medical/clinic/encounters/catalogue')
      const search = (query.get('search') ?? '').toLowerCase()
      return rows(data.catalogue.filter((item) => `${item.code} ${item.description}`.toLowerCase().includes(search)))
    },
  },
  {
    method: 'POST',
    path: '/medical/clinic/encounters/:id/items',
    answer: (data, { params, body }) => {
      noted(data, 'POST /medical/clinic/encounters/items')
      const pending = (data.charges[params.id] ??= [])
      const charge = { id: 20 + pending.length, itemId: Number(body.itemId), typeId: Number(body.typeId), quantity: Number(body.quantity), price: Number(body.price) }
      pending.push(charge)
      return envelope(charge)
    },
  },
  {
    method: 'DELETE',
    path: '/medical/clinic/encounters/:id/items/:chargeId',
    answer: (data, { params }) => {
      noted(data, 'DELETE /medical/clinic/encounters/items')
      data.charges[params.id] = (data.charges[params.id] ?? []).filter((charge) => String(charge.id) !== params.chargeId)
      return envelope(true)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/encounters/:id/vitals',
    answer: (data, { params, query }) => paged(data.vitals.filter((reading) => String(reading.encounterId) === params.id), query),
  },
  {
    method: 'POST',
    path: '/medical/clinic/encounters/:id/vitals',
    answer: (data, { params, body }) => {
      noted(data, 'POST /medical/clinic/encounters/vitals')
      const reading = { id: data.vitals.length + 1, encounterId: Number(params.id), date: String(body.date), values: body.values as Record<string, string>, enteredBy: 'clinician', unrecognizedData: false }
      data.vitals.push(reading)
      return envelope(reading)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/patients/:id/notes',
    answer: (data, { params, query }) => {
      noted(data, 'GET /medical/clinic/patients/notes')
      const consultation = query.get('consultationId')
      return paged(data.notes.filter((note) => String(note.patientId) === params.id && forConsultation(note.consultationId, consultation)), query)
    },
  },
  {
    method: 'POST',
    path: '/medical/clinic/encounters/:id/notes',
    answer: (data, { params, body }) => {
      noted(data, 'POST /medical/clinic/encounters/notes')
      const entry = data.worklist.find((row) => String(row.encounter.id) === params.id)
      if (!entry) return problem(404, 'Encounter not found.')
      const note = { id: data.notes.length + 1, patientId: Number(entry.encounter.patientId), consultationId: entry.encounter.id, date: String(body.date), typeId: Number(body.typeId), description: String(body.description), items: (body.items as string[] | undefined) ?? [], enteredBy: 'clinician' }
      data.notes.push(note)
      return envelope(note)
    },
  },
  {
    method: 'GET',
    path: '/medical/clinic/doctors',
    answer: (data, { query }) => rows(data.doctors.filter((doctor) => doctor.name.toLowerCase().includes((query.get('search') ?? '').toLowerCase()))),
  },
  {
    method: 'PUT',
    path: '/medical/clinic/encounters/:id/doctor',
    answer: (data, { params, body }) => updated(data, params.id, { doctorId: Number(body.doctorId) }),
  },
  {
    method: 'POST',
    path: '/medical/clinic/encounters/:id/close',
    answer: (data, { params }) => updated(data, params.id, { isClosed: true, endDate: '2026-12-16T12:00:00' }),
  },
  {
    method: 'GET',
    path: '/medical/clinic/billing/stores',
    answer: (data) => {
      noted(data, 'GET /medical/clinic/billing/stores')
      return rows(data.billingStores)
    },
  },
  {
    method: 'POST',
    path: '/medical/clinic/encounters/:id/bill',
    answer: (data, { params, body }) => {
      noted(data, 'POST /medical/clinic/encounters/bill')
      return unlessDropped(data.dropReplies, 'POST /medical/clinic/encounters/bill', bill(data, params.id, body))
    },
  },
  ...laboratoryRoutes,
]
