import { envelope, problem, type FakeAnswer, type FakeRoute } from '../../../test/fakeRoute.ts'

// The laboratory of the fake business service: the services that are tests,
// the reference definitions, the requests sold at the till and their results.

interface Test {
  serviceId: number
  code: string
  description: string
  active: boolean
  isTest: boolean
}

interface Request {
  requestId: number
  patientName: string
  test: string
  date: string
  customerId: number
}

interface Result {
  labNo: string
  request: string
  sample: string
  details: string
  completed: boolean
  items: { referenceId: number; value: string }[]
}

export interface LaboratoryData {
  services: Test[]
  references: { id: number; description: string; minValue: string; maxValue: string }[]
  requests: Request[]
  // The results written so far, by request id.
  results: Record<string, Result | undefined>
  // Routes ("GET /medical/laboratory/requests") answered 500 once.
  failNext: string[]
}

export const laboratoryData = (): LaboratoryData => ({
  services: [
    { serviceId: 601, code: 'LB-FBC', description: 'Full blood count', active: true, isTest: true },
    { serviceId: 602, code: 'LB-MAL', description: 'Malaria RDT', active: true, isTest: true },
    { serviceId: 603, code: 'SV-DRS', description: 'Wound dressing', active: true, isTest: false },
  ],
  references: [
    { id: 1, description: 'Haemoglobin', minValue: '12 g/dL', maxValue: '16 g/dL' },
    { id: 2, description: 'White cell count', minValue: '4', maxValue: '11' },
    { id: 3, description: 'Malaria parasites', minValue: 'Negative', maxValue: 'Negative' },
  ],
  requests: [
    { requestId: 71, patientName: 'Ama Owusu', test: 'Full blood count', date: '2026-12-16T09:40:00', customerId: 9 },
    { requestId: 72, patientName: 'Kwame Mensah', test: 'Malaria RDT', date: '2026-12-16T10:05:00', customerId: 12 },
  ],
  results: {},
  failNext: [],
})

const page = (list: unknown[], query: URLSearchParams): FakeAnswer => {
  const skip = Number(query.get('skip') ?? 0)
  return envelope(list.slice(skip, skip + Number(query.get('take') ?? 50)))
}

// Answers 500 once for a route named in `failNext`.
function unlessFailing(failNext: string[], route: string, answer: () => FakeAnswer): FakeAnswer {
  const index = failNext.indexOf(route)
  if (index < 0) return answer()
  failNext.splice(index, 1)
  return { status: 500, body: {}, problem: true }
}

const completed = (data: LaboratoryData, request: Request) => data.results[String(request.requestId)]?.completed === true

function saved(data: LaboratoryData, requestId: string, body: Record<string, unknown>): FakeAnswer {
  const request = data.requests.find((entry) => String(entry.requestId) === requestId)
  if (!request) return problem(404, 'Laboratory request not found.')
  if (completed(data, request)) return problem(409, 'This result is completed and can no longer be changed.')
  const labNo = String(body.labNo)
  if (Object.entries(data.results).some(([other, result]) => other !== requestId && result?.labNo === labNo)) return problem(409, `Laboratory number ${labNo} is already used by another result.`)
  const items = Array.isArray(body.items) ? (body.items as { referenceId: number; value: string }[]) : []
  const result = { labNo, request: String(body.request), sample: String(body.sample), details: String(body.details), completed: body.completed === true, items }
  data.results[requestId] = result
  return envelope(result)
}

type Data = { lab: LaboratoryData }

export const laboratoryRoutes: FakeRoute<Data>[] = [
  {
    method: 'GET',
    path: '/medical/laboratory/tests',
    answer: ({ lab }, { query }) => unlessFailing(lab.failNext, 'GET /medical/laboratory/tests', () => page(lab.services.filter((entry) => entry.isTest), query)),
  },
  { method: 'GET', path: '/medical/laboratory/service-options', answer: ({ lab }, { query }) => page(lab.services.filter((entry) => !entry.isTest), query) },
  {
    method: 'PUT',
    path: '/medical/laboratory/tests/:id',
    answer: ({ lab }, { params }) => {
      const service = lab.services.find((entry) => String(entry.serviceId) === params.id)
      if (!service) return problem(404, 'Service not found.')
      service.isTest = true
      return envelope(service)
    },
  },
  {
    method: 'DELETE',
    path: '/medical/laboratory/tests/:id',
    answer: ({ lab }, { params }) => {
      const service = lab.services.find((entry) => String(entry.serviceId) === params.id)
      if (!service) return problem(404, 'Service not found.')
      if (lab.requests.some((request) => request.test === service.description && !completed(lab, request))) return problem(409, 'Pending requests prevent removing this test.')
      service.isTest = false
      return envelope(true)
    },
  },
  { method: 'GET', path: '/medical/laboratory/references', answer: ({ lab }, { query }) => page(lab.references, query) },
  {
    method: 'POST',
    path: '/medical/laboratory/references',
    answer: ({ lab }, { body }) => {
      const reference = { id: Math.max(0, ...lab.references.map((entry) => entry.id)) + 1, description: String(body.description), minValue: String(body.minValue), maxValue: String(body.maxValue) }
      lab.references.push(reference)
      return envelope(reference)
    },
  },
  {
    method: 'PUT',
    path: '/medical/laboratory/references/:id',
    answer: ({ lab }, { params, body }) => {
      const reference = lab.references.find((entry) => String(entry.id) === params.id)
      if (!reference) return problem(404, 'Reference not found.')
      Object.assign(reference, { description: String(body.description), minValue: String(body.minValue), maxValue: String(body.maxValue) })
      return envelope(reference)
    },
  },
  {
    method: 'DELETE',
    path: '/medical/laboratory/references/:id',
    answer: ({ lab }, { params }) => {
      if (Object.values(lab.results).some((result) => result?.items.some((item) => String(item.referenceId) === params.id))) return problem(409, 'This reference is used by results and cannot be removed.')
      lab.references = lab.references.filter((entry) => String(entry.id) !== params.id)
      return envelope(true)
    },
  },
  {
    method: 'GET',
    path: '/medical/laboratory/requests',
    answer: ({ lab }, { query }) => unlessFailing(lab.failNext, 'GET /medical/laboratory/requests', () => page(lab.requests.filter((request) => !completed(lab, request)), query)),
  },
  {
    method: 'GET',
    path: '/medical/laboratory/patients/:id/history',
    answer: ({ lab }, { params, query }) => page(lab.requests.filter((request) => String(request.customerId) === params.id && completed(lab, request)), query),
  },
  {
    method: 'GET',
    path: '/medical/laboratory/results/:id',
    answer: ({ lab }, { params }) => {
      const result = lab.results[params.id]
      if (!result) return problem(404, 'Result not found.')
      const items = result.items.map((item) => ({ ...item, ...lab.references.find((reference) => reference.id === item.referenceId), referenceId: item.referenceId, value: item.value }))
      return envelope({ ...result, items })
    },
  },
  { method: 'PUT', path: '/medical/laboratory/results/:id', answer: ({ lab }, { params, body }) => saved(lab, params.id, body) },
]
