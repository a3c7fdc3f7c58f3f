import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, within } from '@testing-library/react'
import type { ReactNode } from 'react'
import { beforeEach, describe, expect, it } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { clinicData, clinicRoutes, type ClinicData } from '../fakeRoutes.ts'
import { LabReferencesScreen } from './LabReferencesScreen.tsx'
import { LabResultsScreen } from './LabResultsScreen.tsx'
import { LabTestsScreen } from './LabTestsScreen.tsx'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()

let data: ClinicData

beforeEach(() => {
  sessionStorage.clear()
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
  data = clinicData()
  service.use(fakeRoutes(clinicRoutes, data))
})

const show = (screenNode: ReactNode) =>
  render(<QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>{screenNode}</QueryClientProvider>)

describe('laboratory results', () => {
  it('show the failure of the pending list in plain words', async () => {
    data.lab.failNext.push('GET /medical/laboratory/requests')
    show(<LabResultsScreen />)
    expect(await screen.findByText('Unable to load laboratory results.')).toBeTruthy()
  })

  it('start an empty result named after its test when none exists yet', async () => {
    show(<LabResultsScreen />)
    fireEvent.click(await screen.findByRole('button', { name: 'Enter result for request #72' }))
    expect(await screen.findByDisplayValue('Malaria RDT')).toBeTruthy()
    expect(screen.getByLabelText<HTMLInputElement>('Laboratory number').value).toBe('')
    fireEvent.click(screen.getByRole('button', { name: 'Save draft' }))
    expect(await screen.findByText('Enter a laboratory number, request and sample, and a value in each of 1–200 result rows.')).toBeTruthy()
    expect(data.lab.results['72']).toBeUndefined()
  })

  it('show a patient’s completed results from the history button', async () => {
    data.lab.results['72'] = { labNo: 'LAB-9', request: 'Malaria RDT', sample: 'Capillary blood', details: '', completed: true, items: [{ referenceId: 3, value: 'Negative' }] }
    data.lab.requests.push({ requestId: 73, patientName: 'Kwame Mensah', test: 'Full blood count', date: '2026-12-16T11:00:00', customerId: 12 })
    show(<LabResultsScreen />)
    fireEvent.click(await screen.findByRole('button', { name: 'History for Kwame Mensah' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Open result for request #72' }))
    expect(await screen.findByText('This result is completed and can no longer be edited.')).toBeTruthy()
    expect(screen.getByRole('cell', { name: 'Negative' })).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Complete result' })).toBeNull()
  })

  it("open a patient's history at its own first page, whichever page of pending requests it was opened from", async () => {
    data.lab.results['72'] = { labNo: 'LAB-9', request: 'Malaria RDT', sample: 'Capillary blood', details: '', completed: true, items: [] }
    for (let at = 0; at < 55; at += 1) data.lab.requests.push({ requestId: 100 + at, patientName: at === 54 ? 'Kwame Mensah' : `Patient ${String(at)}`, test: 'Full blood count', date: '2026-12-16T11:00:00', customerId: at === 54 ? 12 : 200 + at })
    show(<LabResultsScreen />)
    await screen.findByRole('button', { name: 'Enter result for request #71' })
    fireEvent.click(screen.getByRole('button', { name: 'Next' }))
    fireEvent.click(await screen.findByRole('button', { name: 'History for Kwame Mensah' }))
    expect(await screen.findByRole('button', { name: 'Open result for request #72' })).toBeTruthy()
  })
})

describe('laboratory tests', () => {
  it('are removed only after the question, and the service’s refusal is shown', async () => {
    show(<LabTestsScreen />)
    fireEvent.click(await screen.findByRole('button', { name: readAs('Remove Full blood count') }))
    const dialog = await screen.findByRole('alertdialog')
    expect(within(dialog).getByText(readAs('Remove “Full blood count” from laboratory tests? Its service and completed results remain. Pending requests prevent removal.'))).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Remove' }))
    expect(await screen.findByText('Pending requests prevent removing this test.')).toBeTruthy()
    expect(data.lab.services.find((entry) => entry.serviceId === 601)?.isTest).toBe(true)
  })

  it('take an existing service with "Add"', async () => {
    show(<LabTestsScreen />)
    fireEvent.click(await screen.findByRole('button', { name: 'Add existing service' }))
    fireEvent.click(await screen.findByRole('button', { name: readAs('Add Wound dressing') }))
    expect(await screen.findByText('“Wound dressing” is now a laboratory test.')).toBeTruthy()
    expect(data.lab.services.find((entry) => entry.serviceId === 603)?.isTest).toBe(true)
  })

  it('show the failure of their list in plain words', async () => {
    data.lab.failNext.push('GET /medical/laboratory/tests')
    show(<LabTestsScreen />)
    expect(await screen.findByText('Unable to load laboratory tests.')).toBeTruthy()
  })
})

describe('laboratory references', () => {
  it('are edited one at a time and keep their range as typed', async () => {
    show(<LabReferencesScreen />)
    fireEvent.click(await screen.findByRole('button', { name: readAs('Edit White cell count') }))
    const dialog = await screen.findByRole('dialog', { name: 'Edit reference' })
    fireEvent.change(within(dialog).getByLabelText('Highest value'), { target: { value: '11 x10⁹/L' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save reference' }))
    expect(await screen.findByText('Reference saved.')).toBeTruthy()
    expect(data.lab.references.find((entry) => entry.id === 2)).toEqual({ id: 2, description: 'White cell count', minValue: '4', maxValue: '11 x10⁹/L' })
  })

  it('used by results are refused removal by the service', async () => {
    data.lab.results['71'] = { labNo: 'LAB-1', request: 'Full blood count', sample: 'Venous blood', details: '', completed: false, items: [{ referenceId: 1, value: '13' }] }
    show(<LabReferencesScreen />)
    fireEvent.click(await screen.findByRole('button', { name: readAs('Remove Haemoglobin') }))
    fireEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Remove' }))
    expect(await screen.findByText('This reference is used by results and cannot be removed.')).toBeTruthy()
    expect(data.lab.references).toHaveLength(3)
  })
})
