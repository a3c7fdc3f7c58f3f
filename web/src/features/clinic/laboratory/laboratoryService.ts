import { ApiClient } from '../../../platform/api/apiClient.ts'
import { declaredWrite } from '../../../platform/api/endpoint.ts'
import { ApiError } from '../../../platform/api/apiError.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
import { replyOf } from '../../../shared/serviceCalls/replies.ts'
import { listOf } from '../clinicReaders.ts'
import { inScope, type ClinicScope } from '../clinicScope.ts'
import { listQuery } from '../clinicService.ts'
import { LabReference, LabRequest, LabResult, LabTest } from './laboratoryReaders.ts'

// The laboratory calls of the business service, under /medical/laboratory,
// each bound to the scope its view was opened in.

const Label = 'Laboratory'
// Reference definitions are looked up 200 at a time in the result editor.
export const ReferencePage = 200
export const ResultNotReadText = 'Unable to load result.'

const options = (signal?: AbortSignal) => ({ ...signedIn(), reply: 'json' as const, label: Label, signal })
const url = (path: string) => `/medical/laboratory/${path}`

// The laboratory's catalogue and results move no money, for `useWrite`.
export const LaboratoryWrite = declaredWrite('POST', Label, 'plain')

const get = (scope: ClinicScope, path: string, signal?: AbortSignal) => inScope(scope, () => ApiClient.get(url(path), options(signal)), (reply) => reply.data)
const write = (scope: ClinicScope, method: 'post' | 'put', path: string, body: unknown) =>
  inScope(scope, () => ApiClient[method](url(path), body, options()), (reply) => replyOf(reply.data))
const remove = (scope: ClinicScope, path: string) => inScope(scope, () => ApiClient.delete(url(path), options()), (reply) => replyOf(reply.data))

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
    const read = LabResult.safeParse(replyOf(await get(scope, `results/${String(requestId)}`, signal)))
    if (!read.success) throw new Error(ResultNotReadText)
    return read.data
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return null
    throw error
  }
}

export const LaboratoryService = {
  getTests: async (scope: ClinicScope, skip: number, signal?: AbortSignal) => listOf(LabTest, await get(scope, `tests?${listQuery(skip, {})}`, signal), 'laboratory tests'),
  getServiceOptions: async (scope: ClinicScope, skip: number, signal?: AbortSignal) =>
    listOf(LabTest, await get(scope, `service-options?${listQuery(skip, {})}`, signal), 'services'),
  addTest: (scope: ClinicScope, serviceId: number) => write(scope, 'put', `tests/${String(serviceId)}`, {}),
  removeTest: (scope: ClinicScope, serviceId: number) => remove(scope, `tests/${String(serviceId)}`),

  getReferences: async (scope: ClinicScope, skip: number, signal?: AbortSignal, take?: number) =>
    listOf(LabReference, await get(scope, `references?${listQuery(skip, {}, take)}`, signal), 'references'),
  saveReference: (scope: ClinicScope, reference: ReferenceDraft) => {
    const { id: referenceId, ...body } = reference
    return referenceId === undefined ? write(scope, 'post', 'references', body) : write(scope, 'put', `references/${String(referenceId)}`, body)
  },
  removeReference: (scope: ClinicScope, referenceId: number) => remove(scope, `references/${String(referenceId)}`),

  getPending: async (scope: ClinicScope, skip: number, signal?: AbortSignal) => listOf(LabRequest, await get(scope, `requests?${listQuery(skip, {})}`, signal), 'laboratory requests'),
  getHistory: async (scope: ClinicScope, customerId: number, skip: number, signal?: AbortSignal) =>
    listOf(LabRequest, await get(scope, `patients/${String(customerId)}/history?${listQuery(skip, {})}`, signal), 'laboratory requests'),
  getResult: resultOf,
  saveResult: (scope: ClinicScope, requestId: number, body: ResultBody) => write(scope, 'put', `results/${String(requestId)}`, body),
}
