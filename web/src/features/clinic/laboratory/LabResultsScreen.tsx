import { useState } from 'react'
import { FlaskConical } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { scopeMessageOf } from '../clinicScope.ts'
import { ScopeBound } from '../ScopeBound.tsx'
import type { LabRequest } from './laboratoryReaders.ts'
import { RequestList } from './RequestList.tsx'
import { ResultEditor } from './ResultEditor.tsx'
import '../clinic.css'

const wholeAccount = (text: string): number | null => (/^\d+$/.test(text.trim()) && Number(text) >= 1 ? Number(text) : null)

function LabResults({ open, setOpen }: { open: LabRequest | null; setOpen: (request: LabRequest | null) => void }) {
  const [account, setAccount] = useState('')
  const customerId = wholeAccount(account)
  if (open !== null) return <ResultEditor request={open} onClose={() => { setOpen(null) }} />
  return (
    <section className="clinic-panel" aria-label="Laboratory requests">
      <div className="clinic-form">
        <TextField label="Patient account id" inputMode="numeric" help="Shows that patient's completed results." value={account} onChange={(event) => { setAccount(event.target.value) }} />
        {customerId !== null && (
          <div className="clinic-actions">
            <Button onClick={() => { setAccount('') }}>Show pending requests</Button>
          </div>
        )}
      </div>
      {/* Each list starts at its own first page. */}
      <RequestList key={customerId ?? 'pending'} customerId={customerId} onOpen={setOpen} onHistory={(request) => { setAccount(String(request.customerId)) }} />
    </section>
  )
}

// The laboratory's pending requests, a patient's completed results, and the result editor.
export function LabResultsScreen() {
  const [open, setOpen] = useState<LabRequest | null>(null)
  return (
    <div className="clinic-page">
      <PageHeader icon={<FlaskConical size={22} />} title="Pending laboratory requests" subtitle="Enter, save and complete laboratory results." />
      <ScopeBound screen="laboratory-results" message={scopeMessageOf('workflows')} onReopen={() => { setOpen(null) }}>
        <LabResults open={open} setOpen={setOpen} />
      </ScopeBound>
    </div>
  )
}
