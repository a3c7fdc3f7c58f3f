import { describe, expect, it } from 'vitest'
import { fakeRoutes, serveFakeService, service } from '../../../test/service.ts'
import { payrollData, payrollRoutes } from '../fakeRoutes.ts'
import { byCode, masterBody, MasterService, masterWrites, PayrollBanks, PensionManagers } from './payrollMasters.ts'

serveFakeService()

describe('payroll banks and pension managers', () => {
  it('sorts by code, numbers as numbers and case aside, and reverses', () => {
    const rows = [{ id: 1, code: 'b10', name: '' }, { id: 2, code: 'B2', name: '' }, { id: 3, code: 'a', name: '' }]
    expect(byCode(rows).map((row) => row.code)).toEqual(['a', 'B2', 'b10'])
    expect(byCode(rows, true).map((row) => row.code)).toEqual(['b10', 'B2', 'a'])
  })

  it.each([
    { code: ' HRB ', name: ' Harbour Bank ', expected: { body: { code: 'HRB', name: 'Harbour Bank' } } },
    { code: '', name: 'Harbour Bank', expected: { problem: 'Enter a code.' } },
    { code: 'X'.repeat(11), name: 'Harbour Bank', expected: { problem: 'A code has at most 10 characters.' } },
    { code: 'X'.repeat(10), name: 'N'.repeat(71), expected: { problem: 'A name has at most 70 characters.' } },
    { code: 'HRB', name: '  ', expected: { problem: 'Enter a name.' } },
  ])('checks "$code" / "$name" before saving', ({ code, name, expected }) => {
    expect(masterBody(code, name)).toEqual(expected)
  })

  it('reads each list under its own id member and saves by POST or PUT', async () => {
    const data = payrollData()
    service.use(fakeRoutes(payrollRoutes, data))
    expect(await MasterService.list(PayrollBanks)).toEqual([{ id: 1, code: 'HRB', name: 'Harbour Bank' }, { id: 2, code: 'MRT', name: 'Marina Trust' }])
    await MasterService.save(PensionManagers, null, { code: 'PM1', name: 'Anchor Pensions' })
    await MasterService.save(PensionManagers, 1, { code: 'PM2', name: 'Keel Pension Fund' })
    expect(await MasterService.list(PensionManagers)).toEqual([{ id: 1, code: 'PM2', name: 'Keel Pension Fund' }, { id: 40, code: 'PM1', name: 'Anchor Pensions' }])
    await expect(masterWrites(PayrollBanks).remove(1)).rejects.toMatchObject({ status: 409 })
  })
})
