import { DataPageRoot, FilterChoices, FilterDrawer, FilterGroup, FilterModal, ScrollSentinel, SearchBar, StickyHeader, TableFooter, Title } from './DataPageFrame.tsx'
import { FilterChips, Stats, Tabs } from './DataPageParts.tsx'
import { DataTable } from './DataTable.tsx'
import './dataPage.css'

// One name for the page and its members: <DataPage>, <DataPage.Table> and the rest.
export const DataPage = Object.assign(DataPageRoot, {
  StickyHeader,
  Title,
  SearchBar,
  FilterDrawer,
  FilterModal,
  FilterChips,
  FilterGroup,
  FilterChoices,
  Stats,
  Tabs,
  Table: DataTable,
  ScrollSentinel,
  TableFooter,
})
