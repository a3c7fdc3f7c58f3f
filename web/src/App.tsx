export default function App() {
  return (
    <main className="placeholder">
      <h1>Quillmar Business Solution</h1>
      <p>Starting…</p>
    </main>
  )
}
