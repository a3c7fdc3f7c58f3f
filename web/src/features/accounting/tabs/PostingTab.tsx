import { Button } from '../../../kit/Button.tsx'
import type { AccountingTabProps } from './accountingTab.ts'

export function Posting({ catalogue, openEntry }: AccountingTabProps) {
  return (
    <section className="posting-intro">
      <h2>Post between accounts</h2>
      <p>Create a balanced posting between permitted accounts. Access requires both the account-posting setting and role.</p>
      {catalogue.postingEnabled ? (
        <Button variant="primary" onClick={() => { openEntry('posting', { kind: 'Journal' }); }}>
          New posting
        </Button>
      ) : (
        <p>Disabled in settings</p>
      )}
    </section>
  )
}
