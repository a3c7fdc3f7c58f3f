import type { z } from 'zod'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { ApiError } from '../../../platform/api/apiError.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { listReply, repliedAs, scoped } from '../clinicCalls.ts'
import type { ClinicScope } from '../clinicScope.ts'
import { listQuery } from '../clinicService.ts'
import { LabReference, LabRequest, LabResult, LabTest } from './laboratoryReaders.ts'

// The laboratory calls of the business service, under /medical/laboratory,
// each bound to the scope its view was opened in.

const Label = 'Laboratory'
// Reference definitions are looked up 200 at a time in the result editor.
export const ReferencePage = 200
export const ResultNotReadText = 'Unable to load result.'

const at = (path: string): string => `/medical/laboratory/${path}`
const list = <Row extends z.ZodType, Params>(path: (params: Params) => string, row: Row) => endpoint({ method: 'GET', path, reply: listReply(row), label: Label, read: 'json' })
// A write the page reads nothing of but its success.
const acknowledged = <Params>(method: 'POST' | 'PUT' | 'DELETE', path: (params: Params) => string) => endpoint({ method, safety: 'plain', path, reply: Acknowledged, label: Label, read: 'json' })

const getTests = list((query: string) => at(`tests?${query}`), LabTest)
const getServiceOptions = list((query: string) => at(`service-options?${query}`), LabTest)
const addTest = acknowledged('PUT', (serviceId: number) => at(`tests/${String(serviceId)}`))
const removeTest = acknowledged('DELETE', (serviceId: number) => at(`tests/${String(serviceId)}`))
const getReferences = list((query: string) => at(`references?${query}`), LabReference)
const addReference = acknowledged('POST', () => at('references'))
const changeReference = acknowledged('PUT', (referenceId: number) => at(`references/${String(referenceId)}`))
const removeReference = acknowledged('DELETE', (referenceId: number) => at(`references/${String(referenceId)}`))
const getPending = list((query: string) => at(`requests?${query}`), LabRequest)
const getHistory = list(({ customerId, query }: { customerId: number; query: string }) => at(`patients/${String(customerId)}/history?${query}`), LabRequest)
const getResult = endpoint({ method: 'GET', path: (requestId: number) => at(`results/${String(requestId)}`), reply: repliedAs(LabResult), label: Label, read: 'json' })
const saveResult = acknowledged('PUT', (requestId: number) => at(`results/${String(requestId)}`))

// The laboratory's writes as the page makes them, for `useWrite`: its
// catalogue and results move no money.
export const LaboratoryWrites = { test: addTest, reference: addReference, referenceRemoval: removeReference, result: saveResult } as const

export interface ReferenceDraft {
  id?: number
  description: string
  minValue: string
  maxValue: string
}

export interface ResultBody {
  labNo: string
  request: string
  sample: string
  details: string
  completed: boolean
  items: { referenceId: number; value: string }[]
}

// A result not written yet is answered 404; the editor then starts an empty one.
async function resultOf(scope: ClinicScope, requestId: number, signal?: AbortSignal): Promise<LabResult | null> {
  try {
    return await scoped(scope, () => getResult({ params: requestId, signal }), ResultNotReadText)
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return null
    throw error
  }
}

export const LaboratoryService = {
  getTests: (scope: ClinicScope, skip: number, signal?: AbortSignal) => scoped(scope, () => getTests({ params: listQuery(skip, {}), signal }), 'Unable to read laboratory tests.'),
  getServiceOptions: (scope: ClinicScope, skip: number, signal?: AbortSignal) => scoped(scope, () => getServiceOptions({ params: listQuery(skip, {}), signal }), 'Unable to read services.'),
  addTest: (scope: ClinicScope, serviceId: number) => scoped(scope, () => addTest({ params: serviceId, body: {} })),
  removeTest: (scope: ClinicScope, serviceId: number) => scoped(scope, () => removeTest({ params: serviceId })),

  getReferences: (scope: ClinicScope, skip: number, signal?: AbortSignal, take?: number) =>
    scoped(scope, () => getReferences({ params: listQuery(skip, {}, take), signal }), 'Unable to read references.'),
  saveReference: (scope: ClinicScope, reference: ReferenceDraft) => {
    const { id: referenceId, ...body } = reference
    return scoped(scope, () => (referenceId === undefined ? addReference({ params: undefined, body }) : changeReference({ params: referenceId, body })))
  },
  removeReference: (scope: ClinicScope, referenceId: number) => scoped(scope, () => removeReference({ params: referenceId })),

  getPending: (scope: ClinicScope, skip: number, signal?: AbortSignal) => scoped(scope, () => getPending({ params: listQuery(skip, {}), signal }), 'Unable to read laboratory requests.'),
  getHistory: (scope: ClinicScope, customerId: number, skip: number, signal?: AbortSignal) =>
    scoped(scope, () => getHistory({ params: { customerId, query: listQuery(skip, {}) }, signal }), 'Unable to read laboratory requests.'),
  getResult: resultOf,
  saveResult: (scope: ClinicScope, requestId: number, body: ResultBody) => scoped(scope, () => saveResult({ params: requestId, body })),
}
