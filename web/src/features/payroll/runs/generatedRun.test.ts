import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { problem } from '../../../test/fakeRoute.ts'
import { at, fakeRoutes, replyOf, service, serveFakeService } from '../../../test/service.ts'
import { payrollData, payrollRoutes, type PayrollData } from '../fakeRoutes.ts'
import { generatedOnce } from './generatedRun.ts'

// A generation that may have made its run is read back: the run it made is
// the generated one, never "Unable to generate payroll…".

serveFakeService()

const options = { valueDate: '2026-12-01', calculateTax: true, calculatePension: true, calculateAttendance: true }
const PendingText = 'A pending payroll exists for this month.'
const GenerateRoute = 'POST /payroll/runs/generate'

// The generation makes its run and the page hears only this refusal, as when the engine sent it twice.
const madeThenRefused = (data: PayrollData) => {
  let first = true
  service.use(
    http.post(at('/human-resources/payroll/runs/generate'), () => {
      if (!first) return undefined
      first = false
      data.runs.push({ ...data.runs[0], payrollId: data.nextId++, valueDate: options.valueDate, status: 0 })
      return replyOf(problem(409, PendingText))
    }),
  )
}

describe('generating a month of payroll', () => {
  it.each([
    { case: 'its reply lost after the run was made', prepare: (data: PayrollData) => { data.dropReplies.push(GenerateRoute) }, made: 40 },
    { case: 'refused as pending by the run it made itself', prepare: madeThenRefused, made: 40 },
  ])('$case: the run it made is the generated one', async ({ prepare, made }) => {
    const data = payrollData()
    data.runs.push({ payrollId: 30, valueDate: '2026-11-01', status: 2, wages: [] })
    service.use(fakeRoutes(payrollRoutes, data))
    prepare(data)
    expect(await generatedOnce(options, false)).toBe(made)
    expect(data.runs.filter((run) => run.valueDate === options.valueDate)).toHaveLength(1)
  })

  it.each([
    { case: 'refused as pending by a run that was there before', prepare: (data: PayrollData) => { data.runs.push({ payrollId: 31, valueDate: options.valueDate, status: 0, wages: [] }) }, lost: false, error: PendingText },
    { case: 'lost before it reached the service', prepare: () => undefined, lost: true, error: 'Network error' },
  ])('$case: the failure stands', async ({ prepare, lost, error }) => {
    const data = payrollData()
    prepare(data)
    service.use(fakeRoutes(payrollRoutes, data))
    if (lost) service.use(http.post(at('/human-resources/payroll/runs/generate'), () => HttpResponse.error(), { once: true }))
    await expect(generatedOnce(options, false)).rejects.toThrow(error)
  })
})
