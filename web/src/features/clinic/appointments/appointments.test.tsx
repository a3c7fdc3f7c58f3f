import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, within } from '@testing-library/react'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { clinicData, clinicRoutes, type ClinicData } from '../fakeRoutes.ts'
import { AppointmentsScreen } from './AppointmentsScreen.tsx'

serveFakeService()

let data: ClinicData

beforeEach(() => {
  sessionStorage.clear()
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
  vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-12-16T08:00:00') })
  data = clinicData()
  service.use(fakeRoutes(clinicRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <AppointmentsScreen />
    </QueryClientProvider>,
  )
})

async function fillAppointment(patientId: string) {
  fireEvent.click(screen.getByRole('button', { name: 'New appointment' }))
  const dialog = await screen.findByRole('dialog', { name: 'New appointment' })
  fireEvent.change(within(dialog).getByLabelText('Patient account id'), { target: { value: patientId } })
  fireEvent.change(within(dialog).getByLabelText('Visit type'), { target: { value: '1' } })
  fireEvent.change(within(dialog).getByLabelText('Date and time'), { target: { value: '2026-12-16T14:00' } })
  fireEvent.change(within(dialog).getByLabelText('Description'), { target: { value: 'Annual check' } })
  fireEvent.click(within(dialog).getByRole('button', { name: 'Schedule appointment' }))
  return dialog
}

describe('clinic appointments', () => {
  it('lists today until tomorrow and schedules a new one', async () => {
    expect(await screen.findByRole('cell', { name: 'Antenatal' })).toBeTruthy()
    expect(screen.getByLabelText<HTMLInputElement>('From').value).toBe('2026-12-16')
    expect(screen.getByLabelText<HTMLInputElement>('Until (not included)').value).toBe('2026-12-17')
    await fillAppointment('12')
    expect(await screen.findByText('Appointment scheduled.')).toBeTruthy()
    expect(data.appointments.at(-1)).toMatchObject({ patientId: 12, consultationType: 1, date: '2026-12-16T14:00:00', description: 'Annual check' })
    expect(await screen.findByRole('cell', { name: 'Medical check' })).toBeTruthy()
  })

  it("lists one patient's appointments, found by search, and sends the patient's id", async () => {
    data.appointments.push({ id: 2, patientId: 12, date: '2026-12-16T15:00:00', consultationType: 1, description: 'Blood pressure' })
    expect(await screen.findByRole('cell', { name: 'Antenatal' })).toBeTruthy()
    const search = screen.getByRole('region', { name: 'Patient search' })
    fireEvent.change(within(search).getByLabelText('Find a patient'), { target: { value: 'Kwame' } })
    fireEvent.click(await within(search).findByRole('button', { name: 'Kwame Mensah · PT-0012' }))
    expect(await screen.findByRole('cell', { name: 'Medical check' })).toBeTruthy()
    expect(screen.queryByRole('cell', { name: 'Antenatal' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'All patients' }))
    expect(await screen.findByRole('cell', { name: 'Antenatal' })).toBeTruthy()
  })

  it('takes the patient of a new appointment from a search', async () => {
    fireEvent.click(screen.getByRole('button', { name: 'New appointment' }))
    const dialog = await screen.findByRole('dialog', { name: 'New appointment' })
    fireEvent.change(within(dialog).getByLabelText('Find a patient'), { target: { value: 'Kwame' } })
    fireEvent.click(await within(dialog).findByRole('button', { name: 'Kwame Mensah · PT-0012' }))
    expect(within(dialog).getByLabelText<HTMLInputElement>('Patient account id').value).toBe('12')
    fireEvent.change(within(dialog).getByLabelText('Date and time'), { target: { value: '2026-12-16T14:00' } })
    fireEvent.change(within(dialog).getByLabelText('Description'), { target: { value: 'Annual check' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Schedule appointment' }))
    expect(await screen.findByText('Appointment scheduled.')).toBeTruthy()
    expect(data.appointments.at(-1)).toMatchObject({ patientId: 12, description: 'Annual check' })
  })

  it.each(['0', '1.5', ''])('refuses patient account id "%s" before sending', async (patientId) => {
    const dialog = await fillAppointment(patientId)
    expect(await within(dialog).findByText(/Enter a patient account id/)).toBeTruthy()
    expect(data.appointments).toHaveLength(1)
  })

  it('after a lost reply shows the list the service holds and offers no resend', async () => {
    data.dropReplies.push('POST /medical/clinic/appointments')
    const dialog = await fillAppointment('12')
    expect(await within(dialog).findByText('The service did not answer. The current state is shown; check it before trying again.')).toBeTruthy()
    expect(await screen.findByRole('cell', { name: 'Medical check', hidden: true })).toBeTruthy()
    expect(data.appointments).toHaveLength(2)
  })
})
