import { fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { SettingsContext, type SettingsContextValue } from '../../platform/settings/useSettings.ts'
import { cutOnce, type FakeRoute } from '../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { itKeepsEachRowsAttempt, itReadsBackLostReplies, itShowsHeldWritesReopened, named, type LostReplyCase, type RowWrite } from '../../test/lostReplies.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { PayrollStaffTab } from './enrolment/PayrollStaffTab.tsx'
import { payrollData, payrollRoutes, type PayrollData } from './fakeRoutes.ts'
import { AdjustmentsTab, ExemptionsTab } from './inputs/PayrollInputsTab.tsx'
import { LoansScreen } from './loans/LoansScreen.tsx'
import { MastersTab } from './masters/MastersTab.tsx'
import { PayrollBanks, PensionManagers } from './masters/payrollMasters.ts'
import { RunDetails } from './runs/RunDetails.tsx'

serveFakeService()

const settings = { formatCurrency: (amount: number) => amount.toFixed(2), formatDate: (value: string) => value } as unknown as SettingsContextValue

function show(view: React.ReactNode, routes: FakeRoute<PayrollData>[], data: PayrollData) {
  service.use(fakeRoutes(routes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <SettingsContext.Provider value={settings}>
        <MemoryRouter>{view}</MemoryRouter>
      </SettingsContext.Provider>
      <ToastList />
    </QueryClientProvider>,
  )
}

const lastButton = (name: string) => screen.getAllByRole('button', { name }).at(-1) as HTMLElement

function withPendingRun(): PayrollData {
  const data = payrollData()
  data.runs.push({
    payrollId: 5,
    valueDate: '2026-11-01',
    status: 0,
    wages: [{ wageId: 51, staff: 'Ann Okafor', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344', items: [{ itemId: 511, remarks: 'Basic salary', credit: 150000, debit: 0, canBeIgnored: false }, { itemId: 512, remarks: 'Lateness', credit: 0, debit: 2000, canBeIgnored: true }] }],
  })
  return data
}

function withPendingLoan(): PayrollData {
  const data = payrollData()
  data.loans.push({ loanId: 9, staffId: 11, staff: 'Ann Okafor', amount: 50000, installment: 5000, amountPaid: 0, valueDate: '2026-12-01', startDate: '2027-01-01', status: 0 })
  return data
}

// Each write of the payroll set-up and runs, as the user makes it, and what one of it looks like in the service.
const Writes: (LostReplyCase<PayrollData> & { data: () => PayrollData; view: React.ReactNode })[] = [
  {
    name: 'a payroll approval',
    route: 'POST /human-resources/payroll/runs/:id/approve',
    data: withPendingRun,
    view: <RunDetails payrollId={5} hasRole={() => true} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Approve' }))
      fireEvent.click(lastButton('Approve'))
    },
    done: 'Payroll approved',
    once: (data) => data.runs.map((run) => run.status),
    expected: [1],
  },
  {
    name: 'an ignored wage item',
    route: 'POST /human-resources/payroll/wage-items/:itemId/ignore',
    data: withPendingRun,
    view: <RunDetails payrollId={5} hasRole={() => true} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Ignore' }))
    },
    done: 'Wage item ignored',
    once: (data) => data.runs[0].wages[0].items.filter((item) => item.ignored === true).map((item) => item.itemId),
    expected: [512],
  },
  {
    name: 'an edited enrolment',
    route: 'PUT /human-resources/payroll/staff',
    data: payrollData,
    view: <PayrollStaffTab />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Ann Okafor' }))
      fireEvent.change(await screen.findByLabelText('Account number'), { target: { value: '0011229999' } })
      await screen.findByText('Housing allowance')
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Payroll staff saved',
    once: (data) => data.staff.map((member) => member.accountNo).sort(),
    expected: ['0011229999', '0099887766'],
  },
  {
    name: 'a removal from payroll',
    route: 'DELETE /human-resources/payroll/staff/:staffId',
    data: payrollData,
    view: <PayrollStaffTab />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Remove .*Tunde Bakare.* from payroll$/ }))
      fireEvent.click(lastButton('Remove'))
    },
    done: 'Payroll staff removed',
    once: (data) => data.staff.map((member) => member.staff),
    expected: ['Ann Okafor'],
  },
  {
    name: 'a new adjustment',
    route: 'POST /human-resources/payroll/adjustments',
    data: payrollData,
    view: <AdjustmentsTab />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Add adjustment' }))
      await screen.findByRole('option', { name: 'Ann Okafor' })
      fireEvent.change(screen.getByLabelText('Staff member'), { target: { value: '11' } })
      fireEvent.change(screen.getByLabelText('Amount'), { target: { value: '5000' } })
      fireEvent.change(screen.getByLabelText('Reason'), { target: { value: 'December bonus' } })
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Adjustment saved',
    once: (data) => data.adjustments.map((row) => row.remarks),
    expected: ['October overtime', 'December bonus'],
  },
  {
    name: 'an edited exemption',
    route: 'PUT /human-resources/payroll/exemptions/:id',
    data: payrollData,
    view: <ExemptionsTab />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Edit exemption for .*Ann Okafor/ }))
      fireEvent.change(await screen.findByLabelText('Reason'), { target: { value: 'Bridge closed' } })
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Exemption saved',
    once: (data) => data.exemptions.map((row) => row.description),
    expected: ['Bridge closed', 'Quarter-end count'],
  },
  {
    name: 'a deleted exemption',
    route: 'DELETE /human-resources/payroll/exemptions/:id',
    data: payrollData,
    view: <ExemptionsTab />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Delete exemption for .*Ann Okafor/ }))
      fireEvent.click(lastButton('Delete'))
    },
    done: 'Payroll input deleted',
    once: (data) => data.exemptions.map((row) => row.id),
    expected: [7],
  },
  {
    name: 'a new payroll bank',
    route: 'POST /human-resources/payroll/banks',
    data: payrollData,
    view: <MastersTab kind={PayrollBanks} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Add bank' }))
      fireEvent.change(screen.getByLabelText('Code'), { target: { value: 'LGB' } })
      fireEvent.change(screen.getByLabelText('Name'), { target: { value: 'Lagoon Bank' } })
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Payroll bank saved',
    once: (data) => data.banks.map((bank) => bank.name),
    expected: ['Harbour Bank', 'Marina Trust', 'Lagoon Bank'],
  },
  {
    name: 'an edited pension manager',
    route: 'PUT /human-resources/payroll/pension-managers/:id',
    data: payrollData,
    view: <MastersTab kind={PensionManagers} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Edit .*Keel Pensions/ }))
      fireEvent.change(screen.getByLabelText('Name'), { target: { value: 'Keel Pension Fund' } })
      fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    },
    done: 'Pension manager saved',
    once: (data) => data.pensionManagers.map((manager) => manager.name),
    expected: ['Keel Pension Fund'],
  },
  {
    name: 'a deleted payroll bank',
    route: 'DELETE /human-resources/payroll/banks/:id',
    data: payrollData,
    view: <MastersTab kind={PayrollBanks} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: /^Delete .*Marina Trust/ }))
      fireEvent.click(lastButton('Delete'))
    },
    done: 'Payroll bank deleted',
    once: (data) => data.banks.map((bank) => bank.code),
    expected: ['HRB'],
  },
  {
    name: 'an approved staff loan',
    route: 'POST /human-resources/payroll/loans/:id/approve',
    data: withPendingLoan,
    view: <LoansScreen hasRole={() => true} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Approve' }))
      fireEvent.click(lastButton('Approve'))
    },
    done: 'Loan approved',
    once: (data) => data.loans.map((loan) => loan.status),
    expected: [1],
  },
  {
    name: 'a rejected staff loan',
    route: 'POST /human-resources/payroll/loans/:id/reject',
    data: withPendingLoan,
    view: <LoansScreen hasRole={() => true} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Reject' }))
      fireEvent.click(lastButton('Reject'))
    },
    done: 'Loan rejected',
    once: (data) => data.loans,
    expected: [],
  },
]

describe('a payroll write whose reply is lost', { timeout: 20_000 }, () => {
  itReadsBackLostReplies(Writes, ({ route, data: make, view }, cut) => {
    const data = make()
    show(view, cutOnce(payrollRoutes, route, cut), data)
    return data
  })
})

// The dialogs of those writes, and a loan request's, closed while held and opened again.
const Reopened = [
  named(Writes, 'an edited enrolment', {
    reopen: async () => { fireEvent.click(await screen.findByRole('button', { name: 'Ann Okafor' })) },
    shown: { 'Account number': '0011229999', 'Payroll bank': '1' },
    fresh: { 'Account number': '0011223344', 'Payroll bank': '1' },
  }),
  named(Writes, 'a new adjustment', {
    reopen: async () => { fireEvent.click(await screen.findByRole('button', { name: 'Add adjustment' })) },
    shown: { 'Staff member': '11', Amount: '5000', Reason: 'December bonus' },
    fresh: { 'Staff member': '', Amount: '', Reason: '' },
  }),
  named(Writes, 'an edited exemption', {
    reopen: async () => { fireEvent.click(await screen.findByRole('button', { name: /^Edit exemption for .*Ann Okafor/ })) },
    shown: { Reason: 'Bridge closed', 'Effective date': '2026-12-15' },
    fresh: { Reason: 'Traffic on the bridge', 'Effective date': '2026-12-15' },
  }),
  named(Writes, 'a new payroll bank', {
    reopen: async () => { fireEvent.click(await screen.findByRole('button', { name: 'Add bank' })) },
    shown: { Code: 'LGB', Name: 'Lagoon Bank' },
    fresh: { Code: '', Name: '' },
  }),
  named(Writes, 'an edited pension manager', {
    reopen: async () => { fireEvent.click(await screen.findByRole('button', { name: /^Edit .*Keel Pensions/ })) },
    shown: { Code: 'PM2', Name: 'Keel Pension Fund' },
    fresh: { Code: 'PM2', Name: 'Keel Pensions' },
  }),
  {
    name: 'a staff loan request',
    route: 'POST /human-resources/payroll/loans',
    data: payrollData,
    view: <LoansScreen hasRole={() => true} />,
    act: async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'New loan' }))
      await screen.findByRole('option', { name: 'Ann Okafor' })
      fireEvent.change(screen.getByLabelText('Staff member'), { target: { value: '11' } })
      fireEvent.change(screen.getByLabelText('Loan amount'), { target: { value: '50000' } })
      fireEvent.change(screen.getByLabelText('Payroll installment'), { target: { value: '5000' } })
      fireEvent.click(screen.getByRole('button', { name: 'Create request' }))
    },
    reopen: async () => { fireEvent.click(await screen.findByRole('button', { name: 'New loan' })) },
    shown: { 'Staff member': '11', 'Loan amount': '50000', 'Payroll installment': '5000' },
    fresh: { 'Staff member': '', 'Loan amount': '', 'Payroll installment': '' },
    done: 'Staff loan request created',
    once: (data: PayrollData) => data.loans.map(({ staffId, amount, installment }) => ({ staffId, amount, installment })),
    expected: [{ staffId: 11, amount: 50000, installment: 5000 }],
  },
]

describe('a payroll dialog whose write got no answer, opened again', { timeout: 20_000 }, () => {
  itShowsHeldWritesReopened(Reopened, ({ data: make, view }, lose) => {
    const data = make()
    show(view, lose(payrollRoutes), data)
    return data
  })
})

describe('a staff loan’s disbursal whose reply is lost', { timeout: 20_000 }, () => {
  const Disburse = 'POST /human-resources/payroll/loans/:id/disburse'
  const approvedLoan = (): PayrollData => {
    const data = payrollData()
    data.loans.push({ loanId: 9, staffId: 11, staff: 'Ann Okafor', amount: 50000, installment: 5000, amountPaid: 0, valueDate: '2026-12-01', startDate: '2027-01-01', status: 1 })
    return data
  }
  const disburse = async () => {
    fireEvent.click(await screen.findByRole('button', { name: 'Confirm disbursement' }))
    fireEvent.click(lastButton('Confirm disbursement'))
  }

  it('that landed reads Disbursed, says nothing more is sent, and only closes', async () => {
    const data = approvedLoan()
    show(<LoansScreen hasRole={() => true} />, cutOnce(payrollRoutes, Disburse, 'applied, then cut'), data)
    await disburse()
    expect(await screen.findByText('This loan now reads Disbursed. Its disbursal was recorded; nothing more is sent.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Retry' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Close' }))
    expect(await screen.findByText('Disbursed')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Confirm disbursement' })).toBeNull()
    expect(data.disbursals).toHaveLength(1)
  })

  it.each([
    { step: 'Retry', reopen: false },
    { step: 'close, reopen and Retry', reopen: true },
  ])('that never arrived is sent once more by $step, and disbursed once', async ({ reopen }) => {
    const data = approvedLoan()
    show(<LoansScreen hasRole={() => true} />, cutOnce(payrollRoutes, Disburse, 'cut before the service'), data)
    await disburse()
    await screen.findByText('This loan now reads Approved.')
    if (reopen) {
      fireEvent.click(screen.getByRole('button', { name: 'Cancel' }))
      fireEvent.click(await screen.findByRole('button', { name: 'Confirm disbursement' }))
    }
    fireEvent.click(await screen.findByRole('button', { name: 'Retry' }))
    expect(await screen.findByText('Loan disbursed')).toBeTruthy()
    expect(data.disbursals).toHaveLength(1)
    expect(data.loans[0].status).toBe(2)
  })
})

// Every row of these lists is removable or pending, so both of two rows can go.
function withTwoOfEach(): PayrollData {
  const data = payrollData()
  data.assigned = []
  data.wageHistory = []
  data.exemptions[1].applied = false
  data.loans.push(
    { loanId: 9, staffId: 11, staff: 'Ann Okafor', amount: 50000, installment: 5000, amountPaid: 0, valueDate: '2026-12-01', startDate: '2027-01-01', status: 0 },
    { loanId: 10, staffId: 12, staff: 'Tunde Bakare', amount: 30000, installment: 3000, amountPaid: 0, valueDate: '2026-12-01', startDate: '2027-01-01', status: 0 },
  )
  return data
}

const inRow = (name: string) => async (row: string) => {
  const cell = await screen.findByText(row)
  fireEvent.click(within(cell.closest('tr') as HTMLElement).getByRole('button', { name }))
}
const staffRows = ['Ann Okafor', 'Tunde Bakare'] as const

const RowWrites: (RowWrite<PayrollData> & { view: React.ReactNode })[] = [
  {
    name: 'a deleted payroll bank',
    route: 'DELETE /human-resources/payroll/banks/:id',
    list: 'GET /human-resources/payroll/banks',
    view: <MastersTab kind={PayrollBanks} />,
    rows: ['Harbour Bank', 'Marina Trust'],
    open: async (row) => { fireEvent.click(await screen.findByRole('button', { name: new RegExp(`^Delete .*${row}`) })) },
    confirm: 'Delete',
    done: 'Payroll bank deleted',
    once: (data) => data.banks,
    expected: [],
  },
  {
    name: 'a removal from payroll',
    route: 'DELETE /human-resources/payroll/staff/:staffId',
    list: 'GET /human-resources/payroll/staff',
    view: <PayrollStaffTab />,
    rows: staffRows,
    open: async (row) => { fireEvent.click(await screen.findByRole('button', { name: new RegExp(`^Remove .*${row}.* from payroll$`) })) },
    confirm: 'Remove',
    done: 'Payroll staff removed',
    once: (data) => data.staff,
    expected: [],
  },
  {
    name: 'a deleted exemption',
    route: 'DELETE /human-resources/payroll/exemptions/:id',
    list: 'GET /human-resources/payroll/exemptions',
    view: <ExemptionsTab />,
    rows: staffRows,
    open: async (row) => { fireEvent.click(await screen.findByRole('button', { name: new RegExp(`^Delete exemption for .*${row}`) })) },
    confirm: 'Delete',
    done: 'Payroll input deleted',
    once: (data) => data.exemptions,
    expected: [],
  },
  {
    name: 'an approved staff loan',
    route: 'POST /human-resources/payroll/loans/:id/approve',
    list: 'GET /human-resources/payroll/loans',
    view: <LoansScreen hasRole={() => true} />,
    rows: staffRows,
    open: inRow('Approve'),
    confirm: 'Approve',
    done: 'Loan approved',
    once: (data) => data.loans.map((loan) => loan.status),
    expected: [1, 1],
  },
  {
    name: 'a rejected staff loan',
    route: 'POST /human-resources/payroll/loans/:id/reject',
    list: 'GET /human-resources/payroll/loans',
    view: <LoansScreen hasRole={() => true} />,
    rows: staffRows,
    open: inRow('Reject'),
    confirm: 'Reject',
    done: 'Loan rejected',
    once: (data) => data.loans,
    expected: [],
  },
]

describe('a payroll row whose write got no answer, and another row of the list', { timeout: 20_000 }, () => {
  itKeepsEachRowsAttempt(RowWrites, ({ view }, lose) => {
    const data = withTwoOfEach()
    show(view, lose(payrollRoutes), data)
    return data
  })
})
