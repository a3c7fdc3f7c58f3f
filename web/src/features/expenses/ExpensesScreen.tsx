import { useState } from 'react'
import { Navigate } from 'react-router-dom'
import { DataPage } from '../../kit/dataPage/index.ts'
import { CategoriesTab } from './CategoriesTab.tsx'
import { ExpensesTab } from './ExpensesTab.tsx'
import './expenses.css'

export interface ExpenseRights {
  enter: boolean
  categories: boolean
  authorise: boolean
}

type TabKey = 'expenses' | 'categories'

// Expenses and their categories, each tab open to its own right; the
// address chooses the tab shown first.
export function ExpensesScreen({ rights, initialTab = 'expenses' }: { rights: ExpenseRights; initialTab?: TabKey }) {
  const tabs = [
    { key: 'expenses' as const, label: 'Expenses', allowed: rights.enter },
    { key: 'categories' as const, label: 'Categories', allowed: rights.categories },
  ].filter((tab) => tab.allowed)
  const [chosen, setChosen] = useState<TabKey>(initialTab)
  const active = tabs.find((tab) => tab.key === chosen) ?? tabs.at(0)
  if (active === undefined) return <Navigate to="/" replace />
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Expenses" />
      </DataPage.StickyHeader>
      <DataPage.Tabs tabs={tabs} activeKey={active.key} ariaLabel="Expense pages" onChange={(key) => { setChosen(key as TabKey) }} />
      <div className="expenses-screen">{active.key === 'categories' ? <CategoriesTab /> : <ExpensesTab authoriser={rights.authorise} />}</div>
    </DataPage>
  )
}
